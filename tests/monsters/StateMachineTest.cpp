// The shared state machine on the hall's geometry: activation, door reports, the chase
// and its reach, the last known location, and the win.
#include "engine/core/GameObject.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

using State = EnemyParent::State;
using test::ProbeRizuzi;

class StateMachineTest : public test::MonsterTest {
protected:
    void SetUp() override {
        LoadHall();
        Frames(1);
    }
    glm::vec2 Ground(const Transform& t) const { return {t.position().x, t.position().z}; }
    // Rizuzi sees the player down the south lane and starts chasing; CHASE posts go to `chase`.
    void StartChase(float monsterX, float playerX) {
        PlacePlayer(playerX, 1.0f);
        Wake(Rizuzi(), monsterX, 1.0f);
        Record(Messages::CHASE, chase);
        ASSERT_TRUE(RunUntilState(Rizuzi(), State::Chasing, 0.5f));
    }
    std::vector<bool> chase;
};

TEST_F(StateMachineTest, OnlyTheFirstActivationWarpsToAStartingPosition) {
    ProbeRizuzi& r = Rizuzi();
    // Asleep where the level placed it.
    EXPECT_FALSE(r.active());
    EXPECT_NEAR(glm::distance(Ground(r.transform()), glm::vec2(1, 5)), 0.0f, 0.05f);

    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    ASSERT_TRUE(r.active());
    glm::vec2 at = Ground(r.transform());
    float toA = glm::distance(at, glm::vec2(5, 5)), toB = glm::distance(at, glm::vec2(35, 8));
    EXPECT_LT(std::min(toA, toB), 0.05f) << at.x << "," << at.y;
    TaskHandle loop = r.MainLoopTask();

    PlaceMonster(r, 12.0f, 5.0f);
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    EXPECT_NEAR(glm::distance(Ground(r.transform()), glm::vec2(12, 5)), 0.0f, 0.05f);
    EXPECT_EQ(r.MainLoopTask(), loop);
    EXPECT_TRUE(r.IsRunning(loop));
}

TEST_F(StateMachineTest, ADoorReportStopsOnlyTheMonsterItNames) {
    ProbeRizuzi& r = Rizuzi();
    PlacePlayer(38.0f, 9.5f);  // out of sight behind the middle wall
    Wake(r, 5.0f, 5.0f);
    ASSERT_TRUE(RunUntil([&] { return r.agent->speed > 0.0f; }, 1.0f));
    float speed = r.agent->speed;

    MessageBus::Post(Messages::DOOR_DETECTED, std::string("Enemy_Charlie"));
    EXPECT_FALSE(r.doorDetected());
    EXPECT_EQ(r.agent->speed, speed);

    MessageBus::Post(Messages::DOOR_DETECTED, std::string("Enemy_Rizuzi"));
    EXPECT_TRUE(r.doorDetected());
    EXPECT_EQ(r.agent->speed, 0.0f);
    // The next patrol check takes the report and sets off for another node.
    EXPECT_TRUE(RunUntil([&] { return !r.doorDetected(); }, 0.1f + 2 * kDt));
    EXPECT_EQ(r.CurrentState(), State::Patrolling);
    EXPECT_TRUE(RunUntil([&] { return r.agent->speed == r.PatrolSpeed(); }, 0.5f));
}

TEST_F(StateMachineTest, ADoorReportEndsAChase) {
    ProbeRizuzi& r = Rizuzi();
    StartChase(5.0f, 14.0f);
    MessageBus::Post(Messages::DOOR_DETECTED, std::string("Enemy_Rizuzi"));
    EXPECT_TRUE(RunUntilState(r, State::Patrolling, 0.1f + 2 * kDt));
    EXPECT_EQ(chase, (std::vector<bool>{true, false}));
}

TEST_F(StateMachineTest, ReachWinsOverSightEvenThroughAThinWall) {
    struct Case {
        float apart;  // heart to ray origin, metres
        State after;
    } cases[] = {{1.3f, State::Attack}, {1.5f, State::CheckLastKnownLocation}};
    for (const Case& c : cases) {
        ProbeRizuzi& r = Rizuzi();
        // The monster west of the partition at x = 30, the player east of it.
        PlaceMonster(r, 29.5f, 1.5f);
        glm::vec3 eyes = r.raycastOrigin->position();
        float rise = eyes.y - 1.2f;  // the heart stands 1.2 m above the feet
        float across = std::sqrt(c.apart * c.apart - rise * rise);
        PlacePlayer(eyes.x + across, eyes.z);
        ASSERT_NEAR(glm::distance(eyes, Heart().position()), c.apart, 0.01f);
        ASSERT_FALSE(r.RaycastPlayer()) << "the partition hides the player";

        r.ForceState(State::Chasing);
        r.RestartMainLoop();
        Frames(2);
        EXPECT_EQ(r.CurrentState(), c.after) << c.apart;
        LoadHall();
        Frames(1);
    }
}

TEST_F(StateMachineTest, ALostChaseWalksToTheLastKnownPlaceThenPatrols) {
    ProbeRizuzi& r = Rizuzi();
    StartChase(4.0f, 12.0f);

    // Invisible: the chase loses sight at its next check.
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    EXPECT_TRUE(RunUntilState(r, State::CheckLastKnownLocation, 0.1f + 2 * kDt));
    EXPECT_EQ(chase, (std::vector<bool>{true, false}));
    glm::vec3 lastKnown = Player().transform.position();
    EXPECT_NEAR(glm::distance(r.agent->destination(), lastKnown), 0.0f, 0.01f);
    // It walks there and, arrived, goes back to its nodes without catching anyone.
    EXPECT_TRUE(RunUntilState(r, State::Patrolling, 10.0f));
    EXPECT_LT(glm::distance(Ground(r.transform()), glm::vec2(lastKnown.x, lastKnown.z)), 1.0f);
    EXPECT_FALSE(r.IsPlayerDead());
}

TEST_F(StateMachineTest, AfterTheWinOnlyTheIdleLoopRunsAndTheSpeedStaysPut) {
    ProbeRizuzi& r = Rizuzi();
    PlacePlayer(38.0f, 9.5f);
    Wake(r, 5.0f, 5.0f);
    Seconds(2.0f);
    ASSERT_TRUE(r.IsRunning(r.SpeedTask()));

    MessageBus::Post(Messages::WIN);
    EXPECT_EQ(r.CurrentState(), State::Inactive);
    EXPECT_TRUE(r.agent->isStopped());
    EXPECT_FALSE(r.IsRunning(r.SpeedTask()));
    EXPECT_TRUE(r.IsRunning(r.MainLoopTask()));
    float speed = r.PatrolSpeed();
    glm::vec2 at = Ground(r.transform());

    // Past the next growth step, in plain view of the player.
    PlacePlayer(at.x + 4.0f, at.y);
    Seconds(61.0f);
    EXPECT_EQ(r.PatrolSpeed(), speed);
    EXPECT_EQ(r.CurrentState(), State::Inactive);
    EXPECT_LT(glm::distance(Ground(r.transform()), at), 0.3f);
    EXPECT_TRUE(r.IsRunning(r.MainLoopTask()));
    EXPECT_FALSE(r.IsPlayerDead());
}

}  // namespace
}  // namespace ocels
