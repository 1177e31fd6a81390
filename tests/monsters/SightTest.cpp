// The sight test on the hall's geometry: one ray from the ray-cast origin to the heart,
// 18 m long, blocked by walls, blind to a cloaked player; and what the state machine
// makes of it.
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "tests/monsters/MonsterFixture.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class SightTest : public test::MonsterTest {
protected:
    void SetUp() override {
        LoadHall();
        Frames(1);
    }

    // The distance along the sight ray to the first surface of the player's collider.
    float SurfaceDistance() {
        Physics::SyncTransforms();
        glm::vec3 origin = Rizuzi().raycastOrigin->position();
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(origin, Heart().position() - origin, 100.0f, Rizuzi().playerRaycastLayers, hit));
        EXPECT_EQ(hit.gameObject, &Player());
        return hit.distance;
    }
    // Moves the player along the south lane until its collider's surface is `d` from the eyes.
    void StandAtSurfaceDistance(float d) {
        float x = 1.5f + d;
        for (int i = 0; i < 4; ++i) {
            PlacePlayer(x, 1.0f);
            x += d - SurfaceDistance();
        }
        PlacePlayer(x, 1.0f);
    }
};

TEST_F(SightTest, SeenInTheOpenAt17mButNotAt19m) {
    PlaceMonster(Rizuzi(), 1.5f, 1.0f);
    StandAtSurfaceDistance(17.0f);
    EXPECT_NEAR(SurfaceDistance(), 17.0f, 0.02f);
    EXPECT_TRUE(Rizuzi().RaycastPlayer());

    StandAtSurfaceDistance(19.0f);
    EXPECT_NEAR(SurfaceDistance(), 19.0f, 0.02f);
    EXPECT_FALSE(Rizuzi().RaycastPlayer());
}

TEST_F(SightTest, AWallBetweenHidesThePlayer) {
    // Ten metres apart either way; only the middle wall differs.
    PlaceMonster(Rizuzi(), 15.0f, 1.0f);
    PlacePlayer(25.0f, 1.0f);
    EXPECT_TRUE(Rizuzi().RaycastPlayer());

    PlaceMonster(Rizuzi(), 15.0f, 5.0f);
    PlacePlayer(25.0f, 5.0f);
    EXPECT_FALSE(Rizuzi().RaycastPlayer());
}

TEST_F(SightTest, ACloakedPlayerIsNotSeenAndIsSeenAtTheNextCheckAfterTheCloak) {
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    Wake(Rizuzi(), 5.0f, 5.0f);
    Frames(1);
    ASSERT_TRUE(Rizuzi().active());
    // In plain view, six metres away, for two seconds of patrol checks.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        ASSERT_EQ(Rizuzi().CurrentState(), EnemyParent::State::Patrolling) << "frame " << i;
    }
    ASSERT_TRUE(Rizuzi().cloaked());

    MessageBus::Post(Messages::CLOAK_EFFECT, false);
    float uncloaked = Time::time();
    EXPECT_TRUE(RunUntilState(Rizuzi(), EnemyParent::State::Chasing, 1.0f));
    // Patrol checks come every 0.1 s.
    EXPECT_LE(Time::time() - uncloaked, 0.1f + 2 * kDt);
}

}  // namespace
}  // namespace ocels
