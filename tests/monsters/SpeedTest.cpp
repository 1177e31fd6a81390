// Speeds from the rule tables for the selection, and their growth once the monster wakes:
// 0.1 at once and every 60 s, 0.3 in endless mode, none on Casual.
#include "engine/core/GameObject.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class SpeedTest : public test::MonsterTest {
protected:
    // Loads the hall for the selection and lets the monsters start.
    void Start(Difficulty d, Mode m = Mode::STANDARD, Enemy e = Enemy::Rizuzi) {
        GlobalState::difficulty = d;
        GlobalState::mode = m;
        GlobalState::enemy = e;
        LoadHall();
        Frames(1);
        // Out of every monster's way: behind the middle wall, far from the nodes.
        PlacePlayer(21.0f, 5.0f);
    }
    EnemyParent& Monster(std::string_view name) { return *Object(name).GetComponent<EnemyParent>(); }
};

TEST_F(SpeedTest, TheTableSetsPatrolAndChaseSpeedsPerKind) {
    struct Case {
        Enemy selected;
        const char* object;
        Difficulty difficulty;
        float patrol, chase;
    } cases[] = {
        {Enemy::Rizuzi, "Enemy_Rizuzi", Difficulty::Normal, 1.5f, 2.5f},
        {Enemy::Rizuzi, "Enemy_Rizuzi", Difficulty::Nightmare, 3.5f, 5.5f},
        // The further kinds have rows of their own: node walkers at Rizuzi's pace...
        {Enemy::Witch, "Enemy_Witch", Difficulty::Normal, 1.5f, 2.5f},
        {Enemy::Doctor, "Doctor", Difficulty::Easy, 1.0f, 1.7f},
        // ...portal travellers at Charlie's.
        {Enemy::Sorcerer, "Enemy_Sorcerer", Difficulty::Normal, 1.7f, 2.7f},
        {Enemy::Ocel, "Enemy_Ocel", Difficulty::Hard, 3.2f, 4.7f},
    };
    for (const Case& c : cases) {
        Start(c.difficulty, Mode::STANDARD, c.selected);
        EnemyParent& m = Monster(c.object);
        ASSERT_TRUE(m.gameObject().activeInHierarchy()) << c.object;
        EXPECT_EQ(m.PatrolSpeed(), c.patrol) << c.object;
        EXPECT_EQ(m.ChaseSpeed(), c.chase) << c.object;
        EXPECT_EQ(m.agent->speed, c.patrol) << c.object;
        EXPECT_EQ(m.agent->stoppingDistance, 0.5f);
    }
}

TEST_F(SpeedTest, GrowsByATenthAtOnceAndEveryMinute) {
    Start(Difficulty::Normal);
    EnemyParent& r = Rizuzi();
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    EXPECT_FLOAT_EQ(r.PatrolSpeed(), 1.6f);
    Seconds(59.5f);
    EXPECT_FLOAT_EQ(r.PatrolSpeed(), 1.6f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(r.PatrolSpeed(), 1.7f);
    // Only the patrol speed grows.
    EXPECT_EQ(r.ChaseSpeed(), 2.5f);
}

TEST_F(SpeedTest, EndlessWakesAfterASecondAndGrowsByThreeTenths) {
    Start(Difficulty::Normal, Mode::ENDLESS);
    EnemyParent& r = Rizuzi();
    Seconds(0.9f);
    EXPECT_FALSE(r.active());
    Seconds(0.2f);
    ASSERT_TRUE(r.active());
    EXPECT_FLOAT_EQ(r.PatrolSpeed(), 1.8f);
    Seconds(59.5f);
    EXPECT_FLOAT_EQ(r.PatrolSpeed(), 1.8f);
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(r.PatrolSpeed(), 2.1f);
}

TEST_F(SpeedTest, CasualNeverGrows) {
    Start(Difficulty::Casual);
    EnemyParent& r = Rizuzi();
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    EXPECT_EQ(r.PatrolSpeed(), 0.5f);
    Seconds(125.0f);
    EXPECT_EQ(r.PatrolSpeed(), 0.5f);
    EXPECT_FALSE(r.IsRunning(r.SpeedTask()));
}

TEST_F(SpeedTest, AWakeUpBeforeTheStartStepTakesEffectAtItsEnd) {
    // Levels wake the monster while they are created, before its first frame.
    GlobalState::difficulty = Difficulty::Normal;
    LoadHall();
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    EXPECT_FALSE(Rizuzi().active());
    Frames(1);
    ASSERT_TRUE(Rizuzi().active());
    EXPECT_FLOAT_EQ(Rizuzi().PatrolSpeed(), 1.6f);
    EXPECT_NE(Rizuzi().Target(), nullptr) << "the first patrol has its nodes";
    glm::vec3 at = Rizuzi().transform().position();
    float toA = glm::distance(glm::vec2(at.x, at.z), glm::vec2(5, 5)), toB = glm::distance(glm::vec2(at.x, at.z), glm::vec2(35, 8));
    EXPECT_LT(std::min(toA, toB), 0.05f);
}

TEST_F(SpeedTest, APatrolTakesUpTheGrownSpeed) {
    Start(Difficulty::Normal);
    EnemyParent& r = Rizuzi();
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    // Each patrol stands still until its path is ready, then walks at the patrol speed.
    EXPECT_TRUE(RunUntil([&] { return r.agent->speed == r.PatrolSpeed(); }, 1.0f));
    EXPECT_FLOAT_EQ(r.agent->speed, 1.6f);
}

}  // namespace
}  // namespace ocels
