// Doors on the two rooms' geometry: the leaf swings away from the player on either side
// (a double door's two leaves alike), a door left mid-opening closes from where it is, the
// school clock holds doors shut or open, a closed door hides the player from the monster
// and stops the monster walking into it; a scare door never moves while the monster is
// on the player's floor and otherwise starts about 15 times in 101.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "monsters/EnemyParent.h"
#include "monsters/FloorManager.h"
#include "props/Door.h"
#include "props/DoorDouble.h"
#include "props/Hinge.h"
#include "props/ShuttingDoor.h"
#include "tests/props/PropFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ocels {
namespace {

// The middle doorway is in the west room's east wall, at x = 10 and z = 4; its trigger
// reaches 0.6 m either side of the wall's middle.
constexpr float kWall = 10.0f;
const glm::vec3 kWestOfDoor{9.4f, 0.0f, 4.0f};
const glm::vec3 kEastOfDoor{10.6f, 0.0f, 4.0f};
const glm::vec3 kAway{5.0f, 0.0f, 6.0f};

class DoorTest : public test::PropTest {
protected:
    Door& Middle() { return Prop<Door>("MiddleDoor"); }
    // Which way a leaf points, in the world (it runs along its local +x from its hinge).
    static glm::vec3 Along(const Transform& leaf) { return leaf.rotation() * glm::vec3(1, 0, 0); }
    EnemyParent& Monster() { return Prop<EnemyParent>("Enemy_Rizuzi"); }
    void Wake(const glm::vec3& at) {
        MessageBus::Post(Messages::MONSTER_ACTIVATED);
        Monster().agent->Warp(at);
        Physics::SyncTransforms();
    }
};

TEST_F(DoorTest, TheLeafSwingsAwayFromThePlayerOnEitherSide) {
    struct Case {
        const char* width;  // the doorway's width: 2 hangs a double door
        glm::vec3 player;
        float side;         // +1: the leaves end up east of the wall
    } cases[] = {{"", kWestOfDoor, 1.0f}, {"", kEastOfDoor, -1.0f}, {" width 2", kWestOfDoor, 1.0f},
                 {" width 2", kEastOfDoor, -1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("door") + c.width + (c.side > 0 ? " from the west" : " from the east"));
        LoadRooms([&](std::string& level) {
            level.replace(level.find("door east 4 name MiddleDoor"), 27, std::string("door east 4 name MiddleDoor") + c.width);
        });
        Door& door = Middle();
        const size_t sounds = Played("door");
        auto* twin = dynamic_cast<DoorDouble*>(&door);
        EXPECT_EQ(twin != nullptr, *c.width != 0);
        EXPECT_TRUE(door.doorCollider->activeSelf());
        // Closed, the leaves lie across the opening.
        EXPECT_NEAR(std::abs(Along(*door.doorMesh).z), 1.0f, 1e-4f);

        PlacePlayer(c.player);
        Frames(2);
        EXPECT_TRUE(door.isOpen);
        EXPECT_FALSE(door.doorCollider->activeSelf()) << "the way is free at once";
        EXPECT_EQ(door.rotation, c.side > 0 ? -90 : 90);
        Seconds(Door::kOpenSeconds);
        EXPECT_NEAR(Along(*door.doorMesh).x, c.side, 1e-3f);
        if (twin) {
            EXPECT_NEAR(Along(*twin->doorMesh2).x, c.side, 1e-3f);
        }
        EXPECT_EQ(Played("door"), sounds + 1);

        PlacePlayer(kAway);
        Frames(2);
        EXPECT_FALSE(door.isOpen);
        EXPECT_TRUE(door.doorCollider->activeSelf());
        Seconds(Door::kCloseSeconds);
        EXPECT_NEAR(Hinge::LocalYaw(*door.doorMesh), door.baseRotation, 1e-3f);
        if (twin) {
            EXPECT_NEAR(std::abs(Hinge::LocalYaw(*twin->doorMesh2)), 180.0f, 1e-3f);
        }
        EXPECT_EQ(Played("door"), sounds + 2) << "the closing sound is the group named on the door";
        EXPECT_TRUE(doorReports.empty()) << "the monsters' trigger ignores the player";
    }
}

TEST_F(DoorTest, LeftMidOpeningItClosesFromWhereTheLeafIs) {
    LoadRooms();
    Door& door = Middle();
    PlacePlayer(kWestOfDoor);
    Seconds(0.25f);
    PlacePlayer(kAway);
    Frames(1);
    const float base = door.baseRotation;
    float last = Hinge::LocalYaw(*door.doorMesh);
    ASSERT_GT(std::abs(last - base), 10.0f);
    ASSERT_LT(std::abs(last - base), 80.0f) << "caught part-way";
    float elapsed = 0.0f;
    while (std::abs(Hinge::LocalYaw(*door.doorMesh) - base) > 1e-3f && elapsed < 3.0f) {
        Frames(1);
        elapsed += kDt;
        const float now = Hinge::LocalYaw(*door.doorMesh);
        ASSERT_LE(std::abs(now - base), std::abs(last - base) + 1e-4f) << "never opens further";
        last = now;
    }
    EXPECT_NEAR(elapsed, Door::kCloseSeconds, 2 * kDt);
}

TEST_F(DoorTest, ALessonHoldsTheDoorShutAndABreakHoldsItOpen) {
    LoadRooms();
    Door& door = Middle();
    PlacePlayer(kWestOfDoor);
    Frames(2);
    MessageBus::Post(Messages::BREAK_STARTED);
    Frames(2);
    EXPECT_TRUE(door.isOpen) << "switching the trigger off with the player in it does not close it";
    for (BoxCollider* c : door.colliders) EXPECT_FALSE(c->enabled());
    PlacePlayer(kAway);
    Seconds(0.5f);
    EXPECT_TRUE(door.isOpen);

    MessageBus::Post(Messages::LESSON_STARTED);
    EXPECT_FALSE(door.isOpen);
    for (BoxCollider* c : door.colliders) EXPECT_TRUE(c->enabled());
    EXPECT_TRUE(door.doorCollider->activeSelf());
}

TEST_F(DoorTest, AClosedDoorHidesThePlayerFromTheMonster) {
    LoadRooms();
    Wake({14.0f, 0.0f, 4.0f});
    Frames(1);
    PlacePlayer({8.9f, 0.0f, 4.0f});  // in line with the doorway, just outside the trigger
    Frames(2);
    EXPECT_FALSE(Middle().isOpen);
    EXPECT_FALSE(Monster().RaycastPlayer());
    PlacePlayer(kWestOfDoor);
    Frames(2);
    EXPECT_TRUE(Middle().isOpen);
    EXPECT_TRUE(Monster().RaycastPlayer());
}

TEST_F(DoorTest, AShutDoorHidesThePlayerAcrossTheWholeOpening) {
    // Lines of sight through the doorway at a slant: through its middle and 5 cm inside
    // either side of the frame, where a solid short of the frame leaves a slit a monster
    // sees through while a player sees a shut door.
    LoadRooms();
    Wake({14.0f, 0.0f, 1.0f});
    Frames(1);
    // The door's own trigger spans the opening.
    const Bounds opening = Middle().gameObject().GetComponent<BoxCollider>()->bounds();
    for (const float across : {4.0f, opening.min.z + 0.05f, opening.max.z - 0.05f}) {
        SCOPED_TRACE(across);
        PlacePlayer({7.0f, 0.0f, across - 0.3f});  // 3 m west of the wall, out of the trigger
        Frames(2);
        ASSERT_FALSE(Middle().isOpen);
        const glm::vec3 heart = Monster().PlayerHeart()->position();
        const glm::vec3 eye(13.0f, heart.y, across + 0.3f);
        EXPECT_FALSE(Monster().RaycastPlayer(eye));
        Middle().OpenDoor();
        Frames(1);
        EXPECT_TRUE(Monster().RaycastPlayer(eye)) << "the line runs through the doorway";
        Middle().CloseDoor();
        Frames(1);
    }
}

TEST_F(DoorTest, AMonsterWalkingIntoADoorStopsThere) {
    LoadRooms();
    PlacePlayer({2.0f, 0.0f, 7.0f});  // in the west room's corner, out of the monster's sight
    Wake({17.0f, 0.0f, 4.0f});
    Seconds(0.5f);
    EnemyParent& monster = Monster();
    ASSERT_EQ(monster.CurrentState(), EnemyParent::State::Patrolling);
    monster.agent->SetDestination({5.0f, 0.0f, 4.0f});  // through the doorway
    Seconds(0.2f);
    ASSERT_GT(monster.agent->speed, 0.0f);
    bool reported = false;
    for (int i = 0; i < 60 * 10 && !reported; ++i) {
        Frames(1);
        reported = !doorReports.empty();
    }
    ASSERT_TRUE(reported) << "the monster never reached the door";
    EXPECT_EQ(doorReports, std::vector<std::string>{"Enemy_Rizuzi"});
    EXPECT_EQ(monster.agent->speed, 0.0f) << "it stops at once";
    const float x = monster.transform().position().x;
    EXPECT_NEAR(x, kWall, 0.3f + 0.35f + 0.1f) << "in the doorway";
    // The door is not for the monster: it stays shut.
    EXPECT_FALSE(Middle().isOpen);
}

class ShuttingDoorTest : public DoorTest {
protected:
    void SetUp() override {
        LoadRooms([](std::string& level) {
            level.replace(level.find("  door east 4 name MiddleDoor"), 0, "  door west 4 hang ShuttingDoor name Scare\n");
        });
    }
    ShuttingDoor& Scare() { return Prop<ShuttingDoor>("Scare"); }
    // Lifts the monsters (off their navigation mesh) to where they count as upstairs.
    void MonstersUpstairs() {
        for (const char* name : {"Enemy_Rizuzi", "Enemy_Charlie", "Enemy_Dog"}) {
            GameObject& m = Object(name);
            if (auto* agent = m.GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
            const glm::vec3 p = m.transform.position();
            m.transform.SetPosition({p.x, 4.5f, p.z});
        }
        // The floors are noted once a second and compared every 1.5 s.
        Seconds(FloorManager::kFloorUpdateInterval + FloorManager::kSameFloorInterval + 0.1f);
    }
    // Walks the player into the scare door's trigger and out again, `times` times, each
    // visit long enough for a scare to end; answers how many visits started one.
    int Visits(int times) {
        ShuttingDoor& door = Scare();
        int scares = 0;
        for (int i = 0; i < times; ++i) {
            PlacePlayer({0.5f, 0.0f, 4.0f});
            Frames(2);
            PlacePlayer({3.0f, 0.0f, 4.0f});
            Seconds(0.3f);
            if (std::abs(Hinge::LocalYaw(*door.doorMesh) - door.baseRotation) > 1.0f) ++scares;
            Seconds(ShuttingDoor::kOpenSeconds + ShuttingDoor::kHoldSeconds + ShuttingDoor::kSlamSeconds - 1.2f);
        }
        return scares;
    }
};

TEST_F(ShuttingDoorTest, ItCreaksOpenAndSlamsShut) {
    ShuttingDoor& door = Scare();
    door.StartCoroutine(door.Scare());
    EXPECT_EQ(Played("door"), 1u);
    Seconds(ShuttingDoor::kOpenSeconds - 0.05f);
    EXPECT_GT(Hinge::LocalYaw(*door.doorMesh), door.baseRotation + 85.0f) << "all but open";
    EXPECT_EQ(Played("fx", "doorSlam"), 0u);
    Seconds(0.1f);
    EXPECT_EQ(Played("fx", "doorSlam"), 1u);
    Seconds(ShuttingDoor::kSlamSeconds);
    EXPECT_NEAR(Hinge::LocalYaw(*door.doorMesh), door.baseRotation, 1e-3f);
}

TEST_F(ShuttingDoorTest, NeverWithTheMonsterOnThePlayersFloorAndOtherwiseNowAndThen) {
    Seconds(FloorManager::kSameFloorInterval + 0.1f);
    ASSERT_TRUE(FloorManager::Instance().IsEnemyOnTheFloor());
    EXPECT_EQ(Visits(100), 0);
    EXPECT_EQ(Played("door"), 0u);

    MonstersUpstairs();
    ASSERT_FALSE(FloorManager::Instance().IsEnemyOnTheFloor());
    // 15 draws in 101 start it: 30 of 202 expected, well inside 15..45 for a fair draw.
    const int scares = Visits(202);
    EXPECT_GT(scares, 15);
    EXPECT_LT(scares, 45);
    EXPECT_EQ(Played("fx", "doorSlam"), static_cast<size_t>(scares));
}

}  // namespace
}  // namespace ocels
