// The Mansion as the game will meet it: what it holds, on which floors, and that a
// monster-sized walker gets everywhere from the player's spawn, up to the attic.
#include "engine/core/GameObject.h"
#include "engine/fpc/CharacterMotor.h"
#include "engine/level/LevelObjectInfo.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "monsters/FloorManager.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/NavReach.h"

#include <gtest/gtest.h>

#include <array>
#include <map>

namespace ocels {
namespace {

const std::string kMansion = std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level";

class MansionTest : public test::GameStateTest {
protected:
    void SetUp() override {
        LoadScene([](Scene& s) { ASSERT_TRUE(LevelScenes::Load(kMansion, s)); }, "Mansion");
        Frames(1);
    }
    Scene& s() { return scene(); }
    std::vector<GameObject*> Tagged(const char* tag) { return s().FindGameObjectsWithTag(tag); }
    glm::vec3 Spawn() { return s().FindWithTag("Player")->transform.position(); }

    // A complete path over the navigation mesh from the spawn to the mesh point nearest
    // `p` (within `near`); with `reach`, that point must also bring the player's eye within
    // tapping distance of `p`.
    ::testing::AssertionResult Reachable(const glm::vec3& p, float near, float reach = 0.0f) {
        return test::Reachable(s(), Spawn(), p, near, reach, kEyeHeight);
    }

    // The camera's height in the player's rig, and how far a tap reaches: a sphere of 0.1
    // cast 1.7 from the camera, meeting a collider that reaches 0.15 out from the pickup.
    static constexpr float kEyeHeight = 1.65f;
    static constexpr float kTapReach = 1.7f + 0.1f + 0.15f;
};

TEST_F(MansionTest, LoadsWithoutProblemsAsItsOwnScene) {
    const LoadedLevel* level = LoadedLevel::Of(s());
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->report.ok);
    EXPECT_EQ(level->data->name, "Mansion");
    EXPECT_EQ(level->data->storeys.size(), 4u);  // three floors and the cellar
    EXPECT_GE(level->data->rooms.size(), 20u);
}

TEST_F(MansionTest, FloorHeightsSeparateTheThreeStoreys) {
    FloorManager& floors = FloorManager::Instance();
    EXPECT_FLOAT_EQ(floors.floor1, 3.2f);
    EXPECT_FLOAT_EQ(floors.floor2, 6.4f);
    for (const auto& storey : LoadedLevel::Of(s())->data->storeys) {
        // The floor, and anything up to the top of a wardrobe, counts as that storey; the
        // cellar below the ground floor counts as the ground floor.
        const int floor = storey.base < 0.0f ? 0 : storey.index;
        EXPECT_EQ(floors.GetFloor(storey.base), floor);
        EXPECT_EQ(floors.GetFloor(storey.base + 2.5f), floor);
    }
}

TEST_F(MansionTest, MoneyBagPlacesOutnumberEachFloorsCap) {
    std::array<int, 3> perFloor{};
    for (GameObject* bag : Tagged("MoneyBag")) ++perFloor[FloorManager::Instance().GetFloor(bag->transform.position())];
    // The Mansion keeps at most 12 / 6 / 12 bags per floor: each floor has more places than
    // that, so the thinning always has a choice.
    EXPECT_GT(perFloor[0], 12);
    EXPECT_GT(perFloor[1], 6);
    EXPECT_GT(perFloor[2], 12);
    EXPECT_GE(perFloor[0] + perFloor[1] + perFloor[2], 40);
}

TEST_F(MansionTest, HoldsWhatTheGameLooksFor) {
    EXPECT_GE(Tagged("node").size(), 25u);
    EXPECT_GE(Tagged("StartingPosition").size(), 4u);
    EXPECT_GE(Tagged("Potion").size(), 30u);
    EXPECT_EQ(Tagged("Potion0").size(), Tagged("Potion1").size());
    EXPECT_GE(Tagged("Potion0").size(), 1u);

    GameObject* pool = s().FindIncludingInactive("OcelPool");
    ASSERT_NE(pool, nullptr);
    ASSERT_EQ(pool->transform.childCount(), 25);
    for (Transform* ocel : pool->transform.children()) {
        EXPECT_FALSE(ocel->gameObject().activeSelf()) << ocel->gameObject().name;
        EXPECT_EQ(ocel->gameObject().layer, Layers::NameToLayer("Interactable"));
    }

    GameObject* exit = s().Find("ExitDoor");
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->layer, Layers::NameToLayer("Interactable"));

    ASSERT_EQ(Tagged("Player").size(), 1u);
    GameObject* heart = s().FindWithTag("Heart");
    GameObject* camera = s().FindWithTag("MainCamera");
    ASSERT_TRUE(heart && camera);
    EXPECT_EQ(heart->transform.parent(), &s().FindWithTag("Player")->transform);
    EXPECT_GT(camera->transform.position().y, heart->transform.position().y);

    for (const char* name : {"Enemy_Rizuzi", "Enemy_Charlie", "Enemy_Dog"}) {
        GameObject* monster = s().FindIncludingInactive(name);
        ASSERT_NE(monster, nullptr) << name;
        EXPECT_FALSE(monster->activeSelf()) << name;
        EXPECT_EQ(monster->tag(), "Enemy");
    }
    // Asleep, so nothing tagged "Enemy" is active before the selection wakes one.
    EXPECT_TRUE(Tagged("Enemy").empty());
}

TEST_F(MansionTest, DoorwaysWaitForTheirDoorsAndFurnitureHoldsThings) {
    int doorways = 0;
    for (auto* info : s().FindObjectsOfType<LevelObjectInfo>())
        if (info->kind == "Doorway") ++doorways;
    EXPECT_GE(doorways, 40);
    int held = 0;
    for (const char* kind : {"Drawer", "Cupboard", "Wardrobe"})
        for (auto* info : s().FindObjectsOfType<LevelObjectInfo>())
            if (info->kind == kind) held += info->gameObject().transform.childCount();
    EXPECT_GE(held, 10);
}

TEST_F(MansionTest, AWalkerGetsFromTheSpawnUpToTheAttic) {
    auto& nav = s().System<NavMesh>();
    const auto& settings = nav.settings();
    EXPECT_NEAR(settings.agentRadius, 0.4f, 1e-4f);
    EXPECT_NEAR(settings.agentHeight, 1.8f, 1e-4f);
    const GameObject* attic = nullptr;
    for (GameObject* node : Tagged("node"))
        if (node->GetComponent<LevelObjectInfo>()->room == "lumber_room") attic = node;
    ASSERT_NE(attic, nullptr);
    NavMeshPath path;
    ASSERT_TRUE(nav.CalculatePath(Spawn(), attic->transform.position(), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(FloorManager::Instance().GetFloor(path.corners.back()), 2);
    // Up the grand stair and then the back stairs: the path climbs twice.
    EXPECT_GT(path.Length(), 40.0f);
}

// Not just the mesh: a capsule the size of a monster, moved by the walking character's motor,
// follows the path from the spawn up both stairs to the attic.
TEST_F(MansionTest, ACapsuleWalksUpBothStairsToTheAttic) {
    const GameObject* attic = nullptr;
    for (GameObject* node : Tagged("node"))
        if (node->GetComponent<LevelObjectInfo>()->room == "lumber_room") attic = node;
    ASSERT_NE(attic, nullptr);
    NavMeshPath path;
    ASSERT_TRUE(s().System<NavMesh>().CalculatePath(Spawn(), attic->transform.position(), path));

    auto& world = s().System<PhysicsWorld>();
    const LayerMask solid = ~LayerMask::GetMask("Interactable", "LocalPlayer", "Enemy");
    CharacterShape shape;
    shape.radius = 0.38f;
    shape.height = 1.8f;
    shape.center = {0.0f, 0.9f, 0.0f};
    CharacterMotor motor;
    glm::vec3 feet = Spawn() + glm::vec3(0, 0.05f, 0);
    const float dt = 1.0f / 60.0f, speed = 3.0f;
    float fall = 0.0f, highest = feet.y;
    size_t corner = 1;
    int stuck = 0;
    for (int frame = 0; frame < 60 * 120 && corner < path.corners.size(); ++frame) {
        glm::vec3 to = path.corners[corner] - feet;
        to.y = 0.0f;
        if (glm::length(to) < 0.25f) {
            ++corner;
            continue;
        }
        fall = motor.grounded() ? 0.0f : fall - 9.81f * dt;
        const glm::vec3 before = feet;
        motor.Move(world, feet, glm::normalize(to) * speed * dt + glm::vec3(0, (fall - 1.0f) * dt, 0), shape, solid,
                   nullptr);
        highest = std::max(highest, feet.y);
        stuck = glm::length(glm::vec2(feet.x - before.x, feet.z - before.z)) < 0.01f ? stuck + 1 : 0;
        ASSERT_LT(stuck, 30) << "stuck at " << feet.x << " " << feet.y << " " << feet.z << " on the way to corner "
                             << corner;
    }
    EXPECT_EQ(corner, path.corners.size());
    EXPECT_EQ(FloorManager::Instance().GetFloor(feet), 2);
    EXPECT_NEAR(feet.y, 6.8f, 0.1f);
    EXPECT_LT(highest, 6.9f);  // never on top of anything on the way
}

TEST_F(MansionTest, EveryPatrolNodeAndStartIsReachable) {
    for (const char* tag : {"node", "StartingPosition"})
        for (GameObject* o : Tagged(tag)) EXPECT_TRUE(Reachable(o->transform.position(), 0.3f)) << o->name;
}

TEST_F(MansionTest, EveryPickupCanBeWalkedUpTo) {
    std::vector<GameObject*> things = Tagged("MoneyBag");
    for (GameObject* p : Tagged("Potion")) things.push_back(p);
    for (Transform* o : s().FindIncludingInactive("OcelPool")->transform.children()) things.push_back(&o->gameObject());
    for (GameObject* t : things) {
        // The pickup's own middle, a little above where it stands.
        const glm::vec3 p = t->transform.position() + glm::vec3(0, 0.12f, 0);
        EXPECT_TRUE(Reachable(p, 2.0f, kTapReach)) << t->name;
    }
}

TEST_F(MansionTest, NoPickupStandsInsideTheFurnitureOrWalls) {
    const LayerMask solid = ~LayerMask::GetMask("Interactable", "LocalPlayer", "Enemy");
    auto& world = s().System<PhysicsWorld>();
    std::vector<GameObject*> things = Tagged("MoneyBag");
    for (GameObject* p : Tagged("Potion")) things.push_back(p);
    for (GameObject* t : things) {
        // Things inside a drawer or cupboard are meant to be hidden.
        if (t->transform.parent() && t->transform.parent()->gameObject().name != "OcelPool") continue;
        const glm::vec3 p = t->transform.position() + glm::vec3(0, 0.12f, 0);
        EXPECT_TRUE(world.OverlapSphere(p, 0.08f, solid).empty()) << t->name << " at " << p.x << " " << p.y << " " << p.z;
    }
}

}  // namespace
}  // namespace ocels
