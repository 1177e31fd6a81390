/*
 * Drives a real engine through the fixture to pin down hook order, activation, deferred
 * destruction, scene switching, transform parenting and tag lookups. Recorder components append
 * strings such as "a.Awake" to the shared list g_calls, and the tests compare that list, or
 * positions in it, with what they expect. The list outlives each test, so a test that reads it
 * clears it first. The usual path is to build a scene in a LoadScene callback, advance with Frames
 * or engine.RunFrames, then check through scene().
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace ocels {
namespace {

// Kept outside the components because OnDestroy entries must still be readable after the recorder
// that wrote them is gone.
std::vector<std::string> g_calls;

class Recorder : public Component {
    OCELS_COMPONENT(Recorder)
public:
    explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(id_ + ".Start"); }
    // Counted instead of logged, so that fixed steps add no entries to the exact list comparisons.
    void FixedUpdate() override { fixed++; }
    void Update() override {
        g_calls.push_back(id_ + ".Update");
        // Runs after the Update entry is written, so whatever the callback logs comes later in the
        // list. The check is needed because calling an empty std::function throws.
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_calls.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }
    std::function<void()> onUpdate;
    int fixed = 0;

private:
    std::string id_;
};

// Has no per-frame hooks, so it is never put on the update list.
class Passive : public Component {
    OCELS_COMPONENT(Passive)
};

// Stores the lookup result in Awake, because a lookup made by the test afterwards would succeed
// whatever the order had been.
class AwakeFinder : public Component {
    OCELS_COMPONENT(AwakeFinder)
public:
    void Awake() override { found = scene().Find("Later") != nullptr; }
    bool found = false;
};

using Lifecycle = test::EngineTest;

TEST_F(Lifecycle, HooksRunInOrderAndStartPrecedesFirstUpdate) {
    g_calls.clear();
    LoadScene([](Scene& s) { s.CreateObject("A").AddComponent<Recorder>("a"); });
    // Awake and OnEnable are complete when LoadScene returns, while Start waits for the first
    // frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, AwakeSeesEveryObjectOfTheScene) {
    LoadScene([](Scene& s) {
        // The finder is added before "Later" exists, so found can only become true if Awake is
        // held back until the whole builder has run.
        s.CreateObject("First").AddComponent<AwakeFinder>();
        s.CreateObject("Later");
    });
    EXPECT_TRUE(scene().Find("First")->GetComponent<AwakeFinder>()->found);
}

TEST_F(Lifecycle, InactiveObjectAwakensOnFirstActivationAndDeactivationDisables) {
    g_calls.clear();
    LoadScene([](Scene& s) {
        auto& o = s.CreateObject("A");
        o.AddComponent<Recorder>("a");
        // Switched off while still inside the builder, before Awake is due, so not even an
        // OnDisable is logged.
        o.SetActive(false);
    });
    EXPECT_TRUE(g_calls.empty());
    auto* o = scene().FindIncludingInactive("A");
    o->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    o->SetActive(false);
    EXPECT_EQ(g_calls.back(), "a.OnDisable");
    // Emptied so that the next check covers only the two frames run while the object is inactive.
    g_calls.clear();
    Frames(2);
    EXPECT_TRUE(g_calls.empty()) << "an inactive object gets no Update";
}

TEST_F(Lifecycle, ChildFollowsParentActivation) {
    g_calls.clear();
    LoadScene([](Scene& s) {
        auto& parent = s.CreateObject("P");
        // Only the child carries a Recorder, so the entries checked below can come only from the
        // parent's switch being passed down.
        s.CreateObject("C", &parent.transform).AddComponent<Recorder>("c");
    });
    auto* p = scene().Find("P");
    p->SetActive(false);
    EXPECT_FALSE(scene().FindIncludingInactive("C")->activeInHierarchy());
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
    p->SetActive(true);
    EXPECT_EQ(g_calls.back(), "c.OnEnable");
}

TEST_F(Lifecycle, ObjectsCreatedDuringAFrameStartUpdatingOnTheNextOne) {
    g_calls.clear();
    LoadScene([](Scene& s) { s.CreateObject("A").AddComponent<Recorder>("a"); });
    auto* a = scene().Find("A")->GetComponent<Recorder>();
    bool spawned = false;
    a->onUpdate = [&] {
        // Without this guard the second frame would spawn another B and log a second "b.Awake".
        if (spawned) return;
        spawned = true;
        scene().CreateObject("B").AddComponent<Recorder>("b");
    };
    Frames(1);
    auto count = [](const std::string& call) { return std::count(g_calls.begin(), g_calls.end(), call); };
    // B awakens within the frame that creates it, but its Start and first Update come together in
    // the next one.
    EXPECT_EQ(count("b.Awake"), 1);
    EXPECT_EQ(count("b.Update"), 0);
    Frames(1);
    EXPECT_EQ(count("b.Start"), 1);
    EXPECT_EQ(count("b.Update"), 1);
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHarmlessTwice) {
    g_calls.clear();
    LoadScene([](Scene& s) {
        auto& p = s.CreateObject("P");
        p.AddComponent<Recorder>("p");
        s.CreateObject("C", &p.transform).AddComponent<Recorder>("c");
    });
    auto* p = scene().Find("P");
    auto* rec = p->GetComponent<Recorder>();
    rec->onUpdate = [&] {
        scene().Destroy(*p);
        scene().Destroy(*p);
        // Reading p->id() here relies on the object staying in memory until the end of the frame,
        // even though lookups no longer return it.
        EXPECT_NE(scene().FindById(p->id()), p);  // already gone for lookups
        g_calls.push_back("after-destroy");
    };
    Frames(1);
    // Gives the index of the first match, or g_calls.size() if there is none. A missing
    // "p.OnDestroy" would therefore still compare as late, and the exact count below rules that
    // out.
    auto at = [&](const std::string& s) { return std::find(g_calls.begin(), g_calls.end(), s) - g_calls.begin(); };
    EXPECT_LT(at("after-destroy"), at("p.OnDestroy"));
    EXPECT_LT(at("c.OnDestroy"), at("p.OnDestroy")) << "children go first";
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "p.OnDestroy"), 1);
    EXPECT_EQ(scene().Find("P"), nullptr);
    EXPECT_EQ(scene().Find("C"), nullptr);
    // Has no expectation of its own: the frame only has to run through with both objects gone.
    Frames(1);
}

TEST_F(Lifecycle, FixedStepsFollowGameTime) {
    LoadScene([](Scene& s) { s.CreateObject("A").AddComponent<Recorder>("a"); });
    auto* r = scene().Find("A")->GetComponent<Recorder>();
    // 50 frames of 0.02 s add up to 1 s of game time and are expected to give 50 fixed steps, one
    // per frame on average.
    engine.RunFrames(50, 0.02f);  // one second
    EXPECT_EQ(r->fixed, 50);
    Time::SetTimeScale(0);
    engine.RunFrames(10, 0.02f);
    EXPECT_EQ(r->fixed, 50) << "no fixed steps while time stands still";
    // The scale is set through a static function and not on this test's engine, so it is put back
    // before the test ends.
    Time::SetTimeScale(1);
}

TEST_F(Lifecycle, PassiveComponentsAreNotOnTheUpdateList) {
    LoadScene([](Scene& s) { s.CreateObject("A").AddComponent<Passive>(); });
    // Switched on before the frames run, so that they are the ones profiled. Entries carry the
    // component's type name, which is what the loop compares.
    engine.SetProfiling(true);
    Frames(3);
    for (auto& e : scene().Profile()) EXPECT_NE(e.type, "Passive");
}

TEST_F(Lifecycle, SceneChangeDestroysTheOldSceneAndEmptiesTheBus) {
    g_calls.clear();
    LoadScene([](Scene& s) { s.CreateObject("A").AddComponent<Recorder>("a"); }, "One");
    int heard = 0;
    // This listener belongs to no component, so destroying objects would not remove it. Only the
    // bus being emptied by the scene change keeps heard at 0.
    MessageBus::AddListener(7, [&] { heard++; });
    Engine::RegisterScene("Two", [](Scene& s) { s.CreateObject("B"); });
    // Returns true because the name is registered, but only queues the switch. An unknown name
    // returns false, as the last line checks.
    ASSERT_TRUE(engine.LoadScene("Two"));
    EXPECT_EQ(engine.activeSceneName(), "One") << "the switch waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "Two");
    // Scene "Two" has no Recorder, so the old scene's last entry stays at the end of the list.
    EXPECT_EQ(g_calls.back(), "a.OnDestroy");
    MessageBus::Post(7);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(engine.LoadScene("NoSuchScene"));
}

TEST_F(Lifecycle, BackgroundLoadHoldsActivation) {
    LoadScene({}, "One");
    Engine::RegisterScene("Two", [](Scene& s) { s.CreateObject("B"); });
    auto op = engine.LoadSceneAsync("Two");
    ASSERT_TRUE(op);
    // Must be set before the first frame, or the switch could already have happened. While it is
    // false, progress stops at 0.9 and isDone stays false, however many frames pass.
    op->allowSceneActivation = false;
    Frames(3);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine.activeSceneName(), "One");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.activeSceneName(), "Two");
    // An unknown name gives a null operation, so callers must check the result before using it.
    EXPECT_EQ(engine.LoadSceneAsync("Nope"), nullptr);
}

TEST_F(Lifecycle, TransformHierarchyKeepsWorldPose) {
    LoadScene();
    auto& parent = scene().CreateObject("P");
    auto& child = scene().CreateObject("C");
    parent.transform.SetPosition({1, 0, 0});
    parent.transform.SetEulerAngles({0, 90, 0});
    child.transform.SetPosition({1, 0, 1});
    // Parenting keeps the world position by recomputing the local one. The child is (0, 0, 1) away
    // from the parent in world space, which under a yaw of 90 becomes the local offset (-1, 0, 0).
    child.transform.SetParent(&parent.transform);
    EXPECT_NEAR(glm::distance(child.transform.position(), glm::vec3(1, 0, 1)), 0, 1e-5);
    // Yaw 90 turns forward (+z) to +x.
    EXPECT_NEAR(glm::distance(parent.transform.forward(), glm::vec3(1, 0, 0)), 0, 1e-5);
    // Moving the parent by +1 on x carries the child from (1, 0, 1) to (2, 0, 1). The child's
    // local offset is unchanged.
    parent.transform.SetPosition({2, 0, 0});
    EXPECT_NEAR(glm::distance(child.transform.position(), glm::vec3(2, 0, 1)), 0, 1e-5);
    // The target is a world point: from (2, 0, 1) to (2, 0, 5) is straight along +z, and the
    // parent's yaw must not add to it.
    child.transform.LookAt({2, 0, 5});
    EXPECT_NEAR(glm::distance(child.transform.forward(), glm::vec3(0, 0, 1)), 0, 1e-5);
    EXPECT_EQ(parent.transform.Find("C"), &child.transform);
}

}  // namespace
}  // namespace ocels

namespace ocels {
namespace {

TEST_F(Lifecycle, TheNewestSceneRequestWins) {
    LoadScene({}, "One");
    Engine::RegisterScene("Two", [](Scene& s) { s.CreateObject("B"); });
    Engine::RegisterScene("Three", [](Scene& s) { s.CreateObject("C"); });
    // A switch queued for the end of the frame is dropped by one made at once.
    engine.LoadScene("Two");
    engine.LoadSceneNow("Three");
    // Running frames after the immediate switch gives the dropped request its chance to fire,
    // which it must not take.
    Frames(2);
    EXPECT_EQ(engine.activeSceneName(), "Three");
    // A background load is dropped by a switch made at once.
    auto op = engine.LoadSceneAsync("Two");
    engine.LoadSceneNow("One");
    Frames(2);
    EXPECT_EQ(engine.activeSceneName(), "One");
    // A dropped load is not marked as done, so code that waits for isDone alone would keep
    // waiting.
    EXPECT_FALSE(op->isDone);
    // A queued switch does not fire after a background activation that came later.
    engine.LoadScene("Three");
    // allowSceneActivation keeps its default here, which lets the scene activate without further
    // action.
    op = engine.LoadSceneAsync("Two");
    Frames(2);
    EXPECT_EQ(engine.activeSceneName(), "Two");
}

}  // namespace
}  // namespace ocels

namespace ocels {
namespace {

// The tag lookups answer from an index: it must follow retagging, activation and
// destruction, and keep creation order whatever order the tags were set in.
TEST_F(Lifecycle, TagLookupsFollowRetagActivationAndDestroy) {
    LoadScene([](Scene& s) {
        for (const char* n : {"A", "B", "C", "D"}) s.CreateObject(n);
    });
    auto& s = scene();
    auto names = [&](const char* tag) {
        std::vector<std::string> out;
        for (auto* o : s.FindGameObjectsWithTag(tag)) out.push_back(o->name);
        return out;
    };
    // Tagged in the order C, A, B, so a result of A, B, C shows that creation order decides and
    // not tagging order.
    s.Find("C")->SetTag("node");
    s.Find("A")->SetTag("node");
    s.Find("B")->SetTag("node");
    EXPECT_EQ(names("node"), (std::vector<std::string>{"A", "B", "C"}));
    // D is the only object never tagged, and new objects start as "Untagged".
    EXPECT_EQ(s.FindWithTag("Untagged")->name, "D");

    s.Find("A")->SetActive(false);
    // An inactive object drops out of the lookup, so the next one in creation order becomes the
    // first match.
    EXPECT_EQ(s.FindWithTag("node")->name, "B");
    s.FindIncludingInactive("A")->SetActive(true);
    s.Find("A")->SetTag("player");
    EXPECT_EQ(s.FindWithTag("node")->name, "B");
    EXPECT_EQ(s.FindWithTag("player")->name, "A");
    EXPECT_TRUE(s.Find("A")->CompareTag("player"));

    s.Destroy(*s.Find("B"));
    EXPECT_EQ(s.FindWithTag("node")->name, "C") << "marked for destruction is already gone";
    Frames(1);
    EXPECT_EQ(names("node"), (std::vector<std::string>{"C"}));
    // Goes back in ahead of D, because C was created earlier, although D has held the tag all
    // along.
    s.Find("C")->SetTag("Untagged");
    EXPECT_EQ(s.FindWithTag("node"), nullptr);
    EXPECT_EQ(names("Untagged"), (std::vector<std::string>{"C", "D"}));
}

}  // namespace
}  // namespace ocels
