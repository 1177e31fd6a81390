// Rizuzi's kill on the hall's geometry, frame by frame: the player loses control, the
// view narrows and turns to the monster's face hanging 1 m in front of it, the screen
// fades at 2 s, the attack trigger clears at 3 s and the monster rests at 4 s; then the
// revive to the farthest node.
#include "engine/anim/Animator.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/render/Camera.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

using State = EnemyParent::State;
using test::ProbeRizuzi;

class KillTest : public test::MonsterTest {
protected:
    void SetUp() override {
        LoadHall();
        Frames(1);
        PlacePlayer(10.0f, 1.0f);
        Count(Messages::DEATH, deaths);
        Count(Messages::INPUT_OFF, inputOff);
        Count(Messages::INPUT_ON, inputOn);
        Record(Messages::CHASE, chase);
        subs.emplace_back(MessageBus::AddListener(Messages::DEATH, [this] { killedAt = Time::time(); }));
        fieldOfView = Camera().fieldOfView;
        // Close enough to be caught at the chase's first check.
        Wake(Rizuzi(), 9.0f, 1.0f);
    }
    ocels::Camera& Camera() { return *Object("PlayerCamera").GetComponent<ocels::Camera>(); }
    FirstPersonCamera& Look() { return *Object("PlayerCamera").GetComponent<FirstPersonCamera>(); }
    // Plays until the monster has killed `n` times in all.
    void Kill(int n = 1, float seconds = 0.5f) {
        ASSERT_TRUE(RunUntil([&] { return deaths >= n; }, seconds));
        ASSERT_EQ(Rizuzi().CurrentState(), State::Attack);
    }

    int deaths = 0, inputOff = 0, inputOn = 0;
    std::vector<bool> chase;
    float killedAt = -1.0f;
    float fieldOfView = 0.0f;
};

TEST_F(KillTest, TheKillTakesControlAndTurnsTheViewToTheFace) {
    Kill();
    ProbeRizuzi& r = Rizuzi();
    EXPECT_TRUE(r.IsPlayerDead());
    EXPECT_EQ(inputOff, 1);
    EXPECT_EQ(chase, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Look().enabled());
    EXPECT_FALSE(r.agent->enabled());
    EXPECT_FALSE(r.IsRunning(r.MainLoopTask()));
    EXPECT_TRUE(r.anim->IsTriggerSet("attack"));
    EXPECT_EQ(Audio::recorder()->CountPlays("Enemy", "shout"), 1u);

    Seconds(0.6f);
    EXPECT_FLOAT_EQ(Camera().fieldOfView, RizuziManager::kKillFieldOfView);
    Seconds(0.6f);
    // The face hangs a metre in front of the view, and the view looks straight at it.
    Transform& cam = Object("PlayerCamera").transform;
    glm::vec3 toFace = r.monsterFaceZoomPoint->position() - cam.position();
    EXPECT_NEAR(glm::length(toFace), 1.0f, 0.02f);
    EXPECT_GT(glm::dot(glm::normalize(toFace), cam.forward()), 0.99f);
    // ...and the monster looks back at the camera.
    EXPECT_LT(glm::dot(r.transform().forward(), glm::normalize(toFace)), -0.95f);
    EXPECT_FALSE(r.monsterOverlayCamera->enabled());
    EXPECT_EQ(deaths, 1);
}

TEST_F(KillTest, FadesAtTwoSecondsClearsTheTriggerAtThreeRestsAtFour) {
    Kill();
    ProbeRizuzi& r = Rizuzi();
    float triggerCleared = -1.0f, inactive = -1.0f;
    while (Time::time() < killedAt + 5.0f) {
        Frames(1);
        if (triggerCleared < 0 && !r.anim->IsTriggerSet("attack")) triggerCleared = Time::time();
        if (inactive < 0 && r.CurrentState() == State::Inactive) inactive = Time::time();
    }
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_FALSE(fades[0].fadeIn);
    EXPECT_NEAR(fades[0].time - killedAt, 2.0f, 1.5f * kDt);
    EXPECT_NEAR(triggerCleared - killedAt, 3.0f, 1.5f * kDt);
    EXPECT_NEAR(inactive - killedAt, 4.0f, 1.5f * kDt);
    // Still dead: only a revive lets go.
    EXPECT_TRUE(r.IsPlayerDead());
    EXPECT_FALSE(r.IsRunning(r.MainLoopTask()));
}

TEST_F(KillTest, AReviveStandsTheMonsterAtTheFarthestNodeTheFirstAmongEquals) {
    Kill();
    Seconds(4.5f);
    ProbeRizuzi& r = Rizuzi();
    // Every node 5 m from the player: the first in the list wins.
    Object("node_a").transform.SetPosition({15.0f, 0.0f, 1.0f});
    Object("node_b").transform.SetPosition({5.0f, 0.0f, 1.0f});
    Object("node_c").transform.SetPosition({10.0f, 0.0f, 6.0f});
    MessageBus::Post(Messages::REVIVE);
    glm::vec3 at = r.transform().position();
    EXPECT_NEAR(at.x, 15.0f, 0.05f);
    EXPECT_NEAR(at.z, 1.0f, 0.05f);

    EXPECT_EQ(r.CurrentState(), State::Patrolling);
    EXPECT_FALSE(r.IsPlayerDead());
    EXPECT_TRUE(r.IsRunning(r.MainLoopTask()));
    EXPECT_TRUE(r.agent->enabled());
    EXPECT_FALSE(r.IsRunning(r.FollowMonsterFaceTask()));
    EXPECT_TRUE(r.anim->IsTriggerSet("idle"));
    EXPECT_EQ(inputOn, 1);
    EXPECT_FALSE(chase.back());
    EXPECT_EQ(Camera().fieldOfView, fieldOfView);
    EXPECT_TRUE(Look().enabled());
    EXPECT_TRUE(ScreenFader::Instance().fadeIn);  // the picture fades back in

    // Seen from its node, the player is caught again; then a strictly farther node wins
    // over the first.
    Kill(2, 10.0f);
    Seconds(4.5f);
    Object("node_b").transform.SetPosition({2.0f, 0.0f, 1.0f});
    MessageBus::Post(Messages::REVIVE);
    EXPECT_NEAR(r.transform().position().x, 2.0f, 0.05f);
}

TEST_F(KillTest, AReviveDuringTheKillIsNotUndoneByItsLastStep) {
    Kill();
    ProbeRizuzi& r = Rizuzi();
    Seconds(3.5f);
    Object("node_b").transform.SetPosition({30.0f, 0.0f, 9.0f});  // far off: no quick second kill
    MessageBus::Post(Messages::REVIVE);
    Seconds(1.0f);
    EXPECT_NE(r.CurrentState(), State::Inactive);
    EXPECT_TRUE(r.IsRunning(r.MainLoopTask()));
    EXPECT_FALSE(r.IsRunning(r.KillTask()));
    // The kill's fade to black came before the revive's fade in, and nothing after.
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_TRUE(fades.back().fadeIn);
}

}  // namespace
}  // namespace ocels
