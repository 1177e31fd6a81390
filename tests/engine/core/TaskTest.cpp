/*
 * Tests coroutine tasks started on a component and resumed as frames advance. A task runs at once
 * up to its first wait, then the scene's scheduler resumes it when game time, real time, a
 * condition or the end of a frame allows. The tasks write to a log that the tests compare after
 * running a chosen number of frames or seconds. Stopping a task, deactivating its object or
 * destroying it must prevent any later entry.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace ocels {
namespace {

class Host : public Component {
    OCELS_COMPONENT(Host)
};

class TaskTest : public test::EngineTest {
protected:
    void SetUp() override {
        LoadScene([](Scene& s) { s.CreateObject("Host").AddComponent<Host>(); });
        host = scene().Find("Host")->GetComponent<Host>();
    }
    // Points into the loaded scene, so it must not be used once a frame has run after the object's
    // destruction.
    Host* host = nullptr;
    std::vector<std::string> log;
};

// The coroutine keeps only a reference to the log, so the vector must outlive the task. The
// fixture's member does.
Task Steps(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await Wait(2.0f);
    log.push_back("after 2s");
    co_await NextFrame();
    log.push_back("next frame");
}

TEST_F(TaskTest, RunsAtOnceUpToItsFirstWaitThenFollowsGameTime) {
    host->StartCoroutine(Steps(log));
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    engine.RunFrames(99, 0.02f);  // 1.98 s
    EXPECT_EQ(log.size(), 1u);
    engine.RunFrames(1, 0.02f);   // 2.00 s exactly
    EXPECT_EQ(log.back(), "after 2s");
    engine.RunFrames(1, 0.02f);
    EXPECT_EQ(log.back(), "next frame");
}

TEST_F(TaskTest, WaitsStandStillWhileTimeIsScaledToZeroButRealtimeWaitsGoOn) {
    // The log is passed as a parameter and not captured: parameters are stored in the coroutine's
    // own frame, while captures live in the lambda object and are lost with it.
    auto body = [](std::vector<std::string>& l) -> Task {
        co_await Wait(1.0f);
        l.push_back("game");
    };
    auto real = [](std::vector<std::string>& l) -> Task {
        co_await WaitRealtime(1.0f);
        l.push_back("real");
    };
    host->StartCoroutine(body(log));
    host->StartCoroutine(real(log));
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
    Time::SetTimeScale(1);
    // Slightly more than the 1 s wait, so rounding in the summed frame times cannot leave it
    // unfinished.
    Seconds(1.1f);
    EXPECT_EQ(log.back(), "game");
}

Task Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Wait(1.0f);
    log.push_back("inner end");
}

Task Outer(std::vector<std::string>& log) {
    // The inner task starts at once, without waiting for a frame, and the outer one continues in
    // the same frame in which the inner ends.
    co_await Inner(log);
    log.push_back("outer after inner");
    co_await Wait(1.0f);
    log.push_back("outer end");
}

TEST_F(TaskTest, AwaitingATaskRunsItToItsEnd) {
    host->StartCoroutine(Outer(log));
    EXPECT_EQ(log, std::vector<std::string>{"inner start"});
    Seconds(1.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
    // Brings the total to 2.05 s, just past the two waits of 1 s each.
    Seconds(1.0f);
    EXPECT_EQ(log.back(), "outer end");
}

TEST_F(TaskTest, StoppingATaskStopsTheTaskItAwaits) {
    auto h = host->StartCoroutine(Outer(log));
    Seconds(0.5f);
    EXPECT_TRUE(host->IsRunning(h));
    host->StopCoroutine(h);
    EXPECT_FALSE(host->IsRunning(h));
    // Long enough for both waits to have ended, so any surviving part of the chain would show up
    // in the log.
    Seconds(3);
    EXPECT_EQ(log, std::vector<std::string>{"inner start"});
    host->StopCoroutine(h);  // stopping twice is harmless
}

TEST_F(TaskTest, DeactivationAndDestroyStopTheOwnersTasks) {
    host->StartCoroutine(Steps(log));
    host->gameObject().SetActive(false);
    Seconds(3);
    EXPECT_EQ(log.size(), 1u);
    host->gameObject().SetActive(true);
    log.clear();
    host->StartCoroutine(Steps(log));
    scene().Destroy(host->gameObject());
    Seconds(3);
    EXPECT_EQ(log, std::vector<std::string>{"begin"});
    // The scheduler holds no record of either stopped task.
    EXPECT_EQ(scene().scheduler().Count(), 0u);
}

TEST_F(TaskTest, ATaskMayStopItselfAndWaitUntilIsCheckedEachFrame) {
    bool flag = false;
    auto selfStop = [](Host* h, std::vector<std::string>& l, bool& f) -> Task {
        co_await WaitUntil([&f] { return f; });
        l.push_back("flag seen");
        // The call returns and the body runs on to its next co_await, from which it is never
        // resumed.
        h->StopAllCoroutines();
        co_await NextFrame();
        l.push_back("never");
    };
    host->StartCoroutine(selfStop(host, log, flag));
    Frames(5);
    EXPECT_TRUE(log.empty());
    flag = true;
    Frames(3);
    EXPECT_EQ(log, std::vector<std::string>{"flag seen"});
}

TEST_F(TaskTest, EndOfFrameWaitsRunAfterLateUpdate) {
    auto t = [](std::vector<std::string>& l) -> Task {
        co_await EndOfFrame();
        l.push_back("end of frame " + std::to_string(Time::frameCount()));
    };
    host->StartCoroutine(t(log));
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"end of frame 1"});
}

// Waits of different lengths that end in the same frame resume in the order their tasks
// were started, not in the order of their wake times.
TEST_F(TaskTest, TasksDueInOneFrameResumeInStartOrder) {
    auto waiter = [](std::vector<std::string>& l, std::string name, float s) -> Task {
        co_await Wait(s);
        l.push_back(name);
    };
    auto until = [](std::vector<std::string>& l, const bool& flag) -> Task {
        co_await WaitUntil([&flag] { return flag; });
        l.push_back("until");
    };
    bool flag = false;
    host->StartCoroutine(waiter(log, "long", 0.5f));
    host->StartCoroutine(until(log, flag));
    host->StartCoroutine(waiter(log, "short", 0.45f));
    // Never comes due in this test, which is why one task is still counted at the end.
    host->StartCoroutine(waiter(log, "later", 3.0f));
    engine.RunFrames(24, 0.02f);  // 0.48 s: only the short wait is over
    EXPECT_EQ(log, std::vector<std::string>{"short"});
    flag = true;
    log.clear();
    engine.RunFrames(1, 0.02f);  // 0.50 s: the long one and the condition, in start order
    EXPECT_EQ(log, (std::vector<std::string>{"long", "until"}));
    EXPECT_EQ(scene().scheduler().Count(), 1u);
}

// A stopped task's queued wake-up must not resume whatever task reuses its record.
TEST_F(TaskTest, AStoppedTasksWakeUpDoesNotReachTheTaskAfterIt) {
    auto waiter = [](std::vector<std::string>& l, std::string name, float s) -> Task {
        co_await Wait(s);
        l.push_back(name);
        co_await Wait(s);
        l.push_back(name + " again");
    };
    auto first = host->StartCoroutine(waiter(log, "stopped", 0.1f));
    host->StopCoroutine(first);
    // Started right after the stop, so it may take over the stopped task's record. The old wake-up
    // at 0.1 s would then log "next" far too early, within the 0.5 s checked below.
    host->StartCoroutine(waiter(log, "next", 1.0f));
    Seconds(0.5f);
    EXPECT_TRUE(log.empty());
    Seconds(0.55f);
    EXPECT_EQ(log, std::vector<std::string>{"next"});
    // The total is now 2.05 s, so the second wait ran its full length as well.
    Seconds(1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "next again"}));
}

TEST_F(TaskTest, TweenStepsFromStartToEndWithEasing) {
    std::vector<float> values;
    bool done = false;
    host->StartCoroutine(Tween::Float(60, 30, 1.0f, Ease::InOutQuad, [&](float v) { values.push_back(v); },
                                      [&] { done = true; }));
    engine.RunFrames(60, 1.0f / 60.0f);
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(values.back(), 30.0f);
    // Index 29 is the 30th of 60 steps, about t = 0.5, where the value is 45. The curve moves
    // about 1 per frame there, so the tolerance allows for being one step off.
    EXPECT_NEAR(values[29], 45.0f, 1.0f) << "halfway in time is halfway in value for InOutQuad";
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    // The first half of the curve is 2t², so 0.25 gives 2 × 0.0625 = 0.125.
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutQuad, 0.25f), 0.125f);
}

}  // namespace
}  // namespace ocels
