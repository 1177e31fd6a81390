#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace ocels {
namespace {

// A monster's machine: idle -> walk -> run -> attack on triggers, a chase bool back and
// forth, and an "idle" trigger from any state (the revive).
std::shared_ptr<AnimatorController> MonsterController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("idle", 2.0f).AddState("walk", 1.0f).AddState("run", 0.5f).AddState("attack", 1.5f, false);
    c->AddParameter("chase", AnimatorParameterType::Bool);
    c->OnTrigger("idle", "walk", "walk")
        .OnBool("walk", "run", "chase", true)
        .OnBool("run", "walk", "chase", false)
        .OnTrigger("run", "attack", "attack")
        .OnTrigger("", "idle", "idle");
    return c;
}

class AnimatorTest : public test::EngineTest {
protected:
    Animator& Make(std::shared_ptr<const AnimatorController> c = MonsterController()) {
        if (!engine.activeScene()) LoadScene();
        return scene().CreateObject("Enemy_Rizuzi").AddComponent<Animator>(std::move(c));
    }
};

TEST_F(AnimatorTest, ATriggerIsUsedUpByTheTransitionItFires) {
    Animator& a = Make();
    EXPECT_EQ(a.currentState(), "idle");
    a.SetTrigger("walk");
    EXPECT_TRUE(a.IsTriggerSet("walk"));
    Frames(1);
    EXPECT_EQ(a.currentState(), "walk");
    EXPECT_FALSE(a.IsTriggerSet("walk"));
    // A used-up trigger fires nothing more: back in idle it stays there.
    a.Play("idle");
    Frames(3);
    EXPECT_EQ(a.currentState(), "idle");
}

TEST_F(AnimatorTest, AnUnusedTriggerWaitsUntilResetOrUsed) {
    Animator& a = Make();
    a.SetTrigger("walk");
    a.SetTrigger("attack");  // nothing leaves idle or walk on "attack"
    Frames(1);
    EXPECT_EQ(a.currentState(), "walk");
    EXPECT_TRUE(a.IsTriggerSet("attack"));
    // Left set, it would fire the moment the monster runs; the kill resets it instead.
    a.ResetTrigger("attack");
    a.SetBool("chase", true);
    Frames(2);
    EXPECT_EQ(a.currentState(), "run");

    a.SetTrigger("attack");
    Frames(1);
    EXPECT_EQ(a.currentState(), "attack");
}

TEST_F(AnimatorTest, BoolsHoldTheStateTheyLeadTo) {
    Animator& a = Make();
    a.Play("walk");
    a.SetBool("chase", true);
    Frames(1);
    EXPECT_EQ(a.currentState(), "run");
    Frames(30);
    EXPECT_EQ(a.currentState(), "run");  // the bool stays set and is never used up
    EXPECT_TRUE(a.GetBool("chase"));
    a.SetBool("chase", false);
    Frames(1);
    EXPECT_EQ(a.currentState(), "walk");
}

TEST_F(AnimatorTest, OneTransitionPerFrameAndAnyStateFirst) {
    Animator& a = Make();
    a.Play("walk");
    a.SetBool("chase", true);
    a.SetTrigger("idle");
    Frames(1);
    // The any-state "idle" wins over walk -> run; run needs another frame.
    EXPECT_EQ(a.currentState(), "idle");
    a.SetTrigger("walk");
    Frames(1);
    EXPECT_EQ(a.currentState(), "walk");
    Frames(1);
    EXPECT_EQ(a.currentState(), "run");
}

TEST_F(AnimatorTest, NormalisedTimeAdvancesWithGameTimeAndSpeed) {
    Animator& a = Make();
    Frames(60);  // 1 s of a 2 s idle
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f);
    Frames(120);  // looping: the whole part counts the loops
    EXPECT_NEAR(a.normalizedTime(), 1.5f, 1e-4f);
    EXPECT_NEAR(a.Pose().time, 1.0f, 1e-3f);

    a.speed = 0.5f;
    a.Play("walk", 0, 0.25f);
    Frames(30);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f);

    // A carousel drives its state by hand: speed 0 and a set time.
    a.speed = 0.0f;
    a.Play("walk", 0, 0.8f);
    Frames(10);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.8f);
    // Playing the current state without a time keeps its time.
    a.Play("walk");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.8f);

    // A paused game stops animators that run on game time.
    a.speed = 1.0f;
    Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.8f);
    a.updateMode = AnimatorUpdateMode::UnscaledTime;
    Frames(6);
    EXPECT_NEAR(a.normalizedTime(), 0.9f, 1e-4f);
    Time::SetTimeScale(1.0f);
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheirTime) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("attack", 1.0f, false).AddState("idle", 1.0f);
    AnimatorTransition back;
    back.from = "attack";
    back.to = "idle";
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    back.duration = 0.25f;
    c->AddTransition(back);
    Animator& a = Make(c);
    Frames(59);
    EXPECT_EQ(a.currentState(), "attack");
    EXPECT_NEAR(a.Pose().time, 59 * kDt, 1e-4f);
    Frames(2);
    EXPECT_EQ(a.currentState(), "idle");
    // The renderer blends from the attack pose over the transition's duration.
    EXPECT_TRUE(a.IsInTransition());
    EXPECT_EQ(a.Pose().fromState, "attack");
    Frames(16);
    EXPECT_FALSE(a.IsInTransition());
}

TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    Log::Capture log;
    Animator& a = Make();
    a.SetTrigger("jump");
    a.SetTrigger("jump");
    a.Play("dance");
    a.SetFloat("chase", 2.0f);  // a bool, not a float
    EXPECT_FALSE(a.HasParameter("jump"));
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_EQ(log.Count("'jump' does not exist"), 1u);
    EXPECT_EQ(log.Count("'dance' does not exist"), 1u);
    EXPECT_EQ(log.Count("'chase' has another type"), 1u);
    EXPECT_FALSE(a.GetBool("chase"));
}

TEST_F(AnimatorTest, WithoutAControllerTheAnimatorKeepsWhatIsSet) {
    LoadScene();
    auto& a = scene().CreateObject("player").AddComponent<Animator>();
    a.SetBool("die", true);
    a.SetTrigger("highlight");
    a.Play("Idle2");
    Frames(30);
    EXPECT_TRUE(a.GetBool("die"));
    EXPECT_TRUE(a.IsTriggerSet("highlight"));
    EXPECT_EQ(a.currentState(), "Idle2");
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-4f);
    a.Play(Animator::StringToHash("Idle2"), 0, 0.0f);
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, DisablingPutsItBackToItsDefaultsUnlessAskedToKeep) {
    Animator& a = Make();
    a.Play("run");
    a.SetBool("chase", true);
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    EXPECT_EQ(a.currentState(), "idle");
    EXPECT_FALSE(a.GetBool("chase"));

    a.keepAnimatorStateOnDisable = true;
    a.Play("run");
    a.SetEnabled(false);
    Frames(30);  // a disabled animator does not advance
    a.SetEnabled(true);
    EXPECT_EQ(a.currentState(), "run");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0.0f);
}

// Sets a trigger in Update; the same frame's animation step, which runs after every
// Update, takes it, so LateUpdate sees the new state.
class Kicker : public Component {
    OCELS_COMPONENT(Kicker)
public:
    Animator* anim = nullptr;
    std::string seenInLateUpdate;
    void Update() override { anim->SetTrigger("walk"); }
    void LateUpdate() override { seenInLateUpdate = anim->currentState(); }
};

TEST_F(AnimatorTest, TheAnimationStepRunsBetweenUpdateAndLateUpdate) {
    Animator& a = Make();
    auto& k = scene().CreateObject("Kicker").AddComponent<Kicker>();
    k.anim = &a;
    std::vector<std::string> entered;
    a.onStateEnter = [&](int, const std::string& s) { entered.push_back(s); };
    Frames(1);
    EXPECT_EQ(k.seenInLateUpdate, "walk");
    EXPECT_EQ(entered, std::vector<std::string>{"walk"});
    EXPECT_EQ(scene().System<AnimationSystem>().animatorCount(), 1u);
    scene().Destroy(a.gameObject());
    scene().Destroy(k.gameObject());
    Frames(1);
    EXPECT_EQ(scene().System<AnimationSystem>().animatorCount(), 0u);
}

TEST_F(AnimatorTest, StatesWithTracksMoveTheirParts) {
    auto clip = AnimationClip::Make("cabinUp", 2.0f);
    clip->tracks.push_back({"Cabin", true, false, false, {{0.0f, {0, 0, 0}}, {2.0f, {0, 4, 0}}}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("1", 1.0f);
    AnimatorState up;
    up.name = "2";
    up.loop = false;
    up.clip = clip;
    c->AddState(up);
    c->OnBool("1", "2", "2", true);
    Animator& a = Make(c);
    Transform& cabin = scene().CreateObject("Cabin", &a.transform()).transform;
    a.SetBool("2", true);
    Frames(61);  // one frame to switch, then 1 s of the 2 s climb
    EXPECT_NEAR(cabin.localPosition.y, 2.0f, 1e-3f);
    Frames(120);
    EXPECT_NEAR(cabin.localPosition.y, 4.0f, 1e-5f);  // a clip that does not loop holds its end
}

TEST(AnimatorControllerTest, ReadsJsonAndNamesWhatIsWrong) {
    const std::string good = R"({"parameters": [{"name": "walk", "type": "trigger"},
                                                {"name": "speed", "type": "float", "default": 1}],
        "layers": [{"default": "idle",
                    "states": [{"name": "idle", "length": 2}, {"name": "walk", "length": 1.2, "tag": "moving"}],
                    "transitions": [{"to": "walk", "conditions": [{"parameter": "walk"}]},
                                    {"from": "walk", "to": "idle", "exitTime": 1}]}]})";
    std::string error;
    auto c = AnimatorController::FromJson(good, &error);
    ASSERT_TRUE(c) << error;
    ASSERT_EQ(c->layers.size(), 1u);
    EXPECT_EQ(c->layers[0].defaultState, "idle");
    EXPECT_TRUE(c->layers[0].transitions[0].from.empty());
    EXPECT_TRUE(c->layers[0].transitions[1].hasExitTime);
    EXPECT_FLOAT_EQ(c->FindParameter("speed")->defaultValue, 1.0f);

    const std::pair<const char*, const char*> bad[] = {
        {"[1, 2]", "not a JSON object"},
        {R"({"parameters": [{"name": "x", "type": "vector"}]})", "'vector'"},
        {R"({"layers": [{"states": [{"name": "a"}], "transitions": [{"to": "b"}]}]})", "unknown state 'b'"},
        {R"({"layers": [{"states": [{"name": "a"}],
             "transitions": [{"to": "a", "conditions": [{"parameter": "p"}]}]}]})", "undeclared parameter 'p'"},
        {R"({"layers": [{"states": [{"name": "a", "length": 0}]}]})", "no length"},
        {R"({"layers": [{"default": "z", "states": [{"name": "a"}]}]})", "default state 'z'"},
    };
    for (const auto& [text, why] : bad) {
        error.clear();
        EXPECT_FALSE(AnimatorController::FromJson(text, &error)) << text;
        EXPECT_NE(error.find(why), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ocels
