// The levels besides the Mansion, each as the game meets it: it loads clean under its own
// name, holds the bag places its scene's bag rules need on every floor, everything the
// game looks for, and a walker gets from the spawn to every pickup, patrol point, portal
// and pumpkin spot.
#include "engine/level/LevelObjectInfo.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/MoneyBagsManager.h"
#include "monsters/FloorManager.h"
#include "rules/GameConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavReach.h"

#include <gtest/gtest.h>

#include <glm/gtc/constants.hpp>

#include <array>
#include <cmath>
#include <set>

namespace ocels {
namespace {

struct LevelCase {
    const char* scene;
    int skullId;
};

// The skull id of each level's records; the School shares the new school's.
const LevelCase kLevels[] = {{"School", 6}, {"Schoolv2", 6}, {"Factory", 5}, {"garge", 7}, {"MonsterCastle", 9}};

// Bags that stay when the scene keeps every bag placed (no row of the bag table): enough
// for the highest count to find.
constexpr int kUnthinnedBags = 30;

// The camera's height in the player's rig, and how far a tap reaches (see MansionTest).
constexpr float kEyeHeight = 1.65f;
constexpr float kTapReach = 1.7f + 0.1f + 0.15f;

class GameLevelsTest : public test::EngineTest, public ::testing::WithParamInterface<LevelCase> {
protected:
    void SetUp() override {
        const std::string file = std::string(OCELS_SOURCE_DIR) + "/levels/" + GetParam().scene + ".level";
        LoadScene([&](Scene& s) { ASSERT_TRUE(LevelScenes::Load(file, s)); }, GetParam().scene);
        Frames(1);
    }
    Scene& s() { return scene(); }
    std::vector<GameObject*> Tagged(const char* tag) { return s().FindGameObjectsWithTag(tag); }
    std::vector<LevelObjectInfo*> OfKind(const std::string& kind) {
        std::vector<LevelObjectInfo*> out;
        for (auto* info : s().FindObjectsOfType<LevelObjectInfo>())
            if (info->kind == kind) out.push_back(info);
        return out;
    }
    glm::vec3 Spawn() { return s().FindWithTag("Player")->transform.position(); }
    int FloorOf(const glm::vec3& p) { return FloorManager::Instance().GetFloor(p); }
    // An object's name, room and line, for a failure to point at.
    static std::string Where(const GameObject& o) {
        const auto* info = o.GetComponent<LevelObjectInfo>();
        if (!info && o.transform.parent()) info = o.transform.parent()->gameObject().GetComponent<LevelObjectInfo>();
        return o.name + (info ? " in " + info->room + " (line " + std::to_string(info->source.line) + ")" : "");
    }
    ::testing::AssertionResult Reachable(const glm::vec3& p, float near, float reach = 0.0f) {
        return test::Reachable(s(), Spawn(), p, near, reach, kEyeHeight);
    }
};

TEST_P(GameLevelsTest, LoadsCleanAsItsOwnSceneWithRoomsOnSeveralFloors) {
    const LoadedLevel* level = LoadedLevel::Of(s());
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->report.ok);
    EXPECT_EQ(level->data->name, GetParam().scene);
    EXPECT_GE(level->data->rooms.size(), 15u);
    std::set<int> floors;
    for (const auto& storey : level->data->storeys) floors.insert(FloorOf(glm::vec3(0, storey.base + 0.1f, 0)));
    EXPECT_GE(floors.size(), 2u);
}

// A scene the bag table thins keeps at most each floor's cap there, so each floor needs at
// least the largest cap of any difficulty in places; a scene without a row keeps every bag.
TEST_P(GameLevelsTest, BagPlacesCoverTheScenesBagRules) {
    std::array<int, 3> perFloor{};
    for (GameObject* bag : Tagged("MoneyBag")) ++perFloor[FloorOf(bag->transform.position())];
    const auto rules = MoneyBagsManager::RulesForScene(GetParam().scene, Difficulty::Normal);
    ASSERT_TRUE(rules.has_value()) << "the bag rules know no scene " << GetParam().scene;
    std::array<int, 3> caps{};
    bool thinned = false;
    for (Difficulty d : {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal, Difficulty::Hard,
                         Difficulty::Nightmare})
        if (auto row = GameConfig::GetBagsToActivate(rules->level, d)) {
            thinned = true;
            for (int f = 0; f < 3; ++f) caps[f] = std::max(caps[f], (*row)[f]);
        }
    if (thinned) {
        for (int f = 0; f < 3; ++f) EXPECT_GE(perFloor[f], caps[f]) << "floor " << f;
    } else {
        EXPECT_GE(perFloor[0] + perFloor[1] + perFloor[2], kUnthinnedBags);
    }
}

TEST_P(GameLevelsTest, HoldsWhatTheGameLooksFor) {
    EXPECT_GE(Tagged("Potion").size(), 20u);
    EXPECT_GE(Tagged("Potion0").size(), 1u);
    EXPECT_EQ(Tagged("Potion0").size(), Tagged("Potion1").size());
    EXPECT_GE(Tagged("node").size(), 15u);
    EXPECT_GE(Tagged("StartingPosition").size(), 4u);
    GameObject* pool = s().FindIncludingInactive("OcelPool");
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->transform.childCount(), 25);  // the ocel manager draws from 25 places
    ASSERT_NE(s().Find("ExitDoor"), nullptr);
    ASSERT_EQ(Tagged("Player").size(), 1u);
    EXPECT_EQ(s().FindWithTag("Heart")->transform.parent(), &s().FindWithTag("Player")->transform);
    for (const char* name : {"Enemy_Rizuzi", "Enemy_Charlie", "Enemy_Dog", "Enemy_Witch", "Enemy_skeleton",
                             "Enemy_Sorcerer", "Enemy_GhostWhite", "Enemy_Scarecrow", "Enemy_Scorpion", "Enemy_Demon",
                             "Enemy_Rat", "Enemy_Freak", "Enemy_Ocel", "lady", "Doctor"}) {
        GameObject* monster = s().FindIncludingInactive(name);
        ASSERT_NE(monster, nullptr) << name;
        EXPECT_FALSE(monster->activeSelf()) << name;
    }
    for (const char* kind : {"MoneyBagsManager", "HUD", "MonsterRoster", "OcelsManager", "PotionEffectManager",
                             "MeatManager", "HalloweenManager", "JackO", "SkullPlacer", "AllLevel", "GameSettings"})
        EXPECT_EQ(OfKind(kind).size(), 1u) << kind;
    EXPECT_GE(OfKind("Meat").size(), 3u);
    EXPECT_GE(OfKind("HalloweenDecoration").size(), 1u);
    EXPECT_GE(OfKind("Wardrobe").size() + OfKind("Cupboard").size() + OfKind("Drawer").size(), 3u);

    // Two pairs of skulls, a Charlie and a Rizuzi skull each, with the level's skull id.
    const auto skulls = OfKind("Skull");
    ASSERT_EQ(skulls.size(), 4u);
    int charlie = 0;
    for (auto* skull : skulls) {
        EXPECT_EQ(skull->Property("id"), std::to_string(GetParam().skullId)) << skull->gameObject().name;
        charlie += skull->Property("charlie") == "true";
    }
    EXPECT_EQ(charlie, 2);
    const auto* placer = OfKind("SkullPlacer").front();
    for (const char* key : {"charlie", "rizuzi", "charlie2", "rizuzi2"})
        EXPECT_NE(s().FindIncludingInactive(placer->Property(key)), nullptr) << key;
}

// Most rooms stand open to the monster: a hinged door makes a refuge of the room behind it.
// (The school's lesson doors stand open through every break, so they do not count.)
TEST_P(GameLevelsTest, MostDoorwaysLetTheMonsterThrough) {
    int doorways = 0, hinged = 0;
    for (auto* info : OfKind("Doorway")) {
        ++doorways;
        const std::string hang = info->Property("hang");
        const bool lesson = info->gameObject().name.rfind("LessonDoor", 0) == 0;
        hinged += !lesson && (hang.empty() || hang == "Door" || hang == "DoorDouble");
    }
    ASSERT_GT(doorways, 0);
    EXPECT_LE(hinged * 4, doorways) << hinged << " of " << doorways << " doorways hang a door that stops it";
}

TEST_P(GameLevelsTest, AWalkerGetsFromTheSpawnToEveryPatrolPointAndPickup) {
    for (const char* tag : {"node", "StartingPosition"})
        for (GameObject* o : Tagged(tag)) EXPECT_TRUE(Reachable(o->transform.position(), 0.3f)) << Where(*o);
    std::vector<GameObject*> things = Tagged("MoneyBag");
    for (GameObject* p : Tagged("Potion")) things.push_back(p);
    for (Transform* o : s().FindIncludingInactive("OcelPool")->transform.children()) things.push_back(&o->gameObject());
    for (auto* kind : {"Skull", "Meat", "ExitDoor"})
        for (auto* info : OfKind(kind)) things.push_back(&info->gameObject());
    for (GameObject* t : things)
        EXPECT_TRUE(Reachable(t->transform.position() + glm::vec3(0, 0.12f, 0), 2.0f, kTapReach)) << Where(*t);
}

TEST_P(GameLevelsTest, NoPickupStandsInsideTheFurnitureOrWalls) {
    const LayerMask solid = ~LayerMask::GetMask("Interactable", "LocalPlayer", "Enemy");
    auto& world = s().System<PhysicsWorld>();
    std::vector<GameObject*> things = Tagged("MoneyBag");
    for (GameObject* p : Tagged("Potion")) things.push_back(p);
    for (GameObject* t : things) {
        if (t->transform.parent() && t->transform.parent()->gameObject().name != "OcelPool") continue;  // in furniture
        const glm::vec3 p = t->transform.position() + glm::vec3(0, 0.12f, 0);
        EXPECT_TRUE(world.OverlapSphere(p, 0.08f, solid).empty()) << t->name << " at " << p.x << " " << p.y << " " << p.z;
    }
}

// Charlie's kind walks into a portal from its entry point, `entry` metres in front of it.
TEST_P(GameLevelsTest, PortalsHaveEntryPointsOnTheMesh) {
    const auto portals = OfKind("CharliePortal");
    ASSERT_GE(portals.size(), 2u);
    for (auto* portal : portals) {
        const Transform& t = portal->gameObject().transform;
        const float yaw = glm::radians(t.eulerAngles().y);
        const float entry = std::stof(portal->Property("entry", "1"));
        const glm::vec3 at = t.position() + glm::vec3(std::sin(yaw), 0, std::cos(yaw)) * entry;
        EXPECT_TRUE(Reachable(at, 2.0f)) << portal->gameObject().name;
    }
}

// A pumpkin runs to a patrol point more than 1 m above or below the player, so every floor
// a pumpkin can be met on needs points on another floor, and the pumpkins' own spots lie
// on the mesh.
TEST_P(GameLevelsTest, PumpkinsHavePointsOnAnotherFloorToRunTo) {
    const auto pumpkins = OfKind("RunningPumpkin");
    ASSERT_GE(pumpkins.size(), 2u);
    std::set<int> pumpkinFloors;
    for (auto* pumpkin : pumpkins) {
        const glm::vec3 p = pumpkin->gameObject().transform.position();
        EXPECT_TRUE(Reachable(p, 0.5f)) << pumpkin->gameObject().name;
        pumpkinFloors.insert(FloorOf(p));
        int elsewhere = 0;
        for (GameObject* node : Tagged("node")) elsewhere += std::abs(node->transform.position().y - p.y) > 1.0f;
        EXPECT_GE(elsewhere, 3) << pumpkin->gameObject().name;
    }
    EXPECT_GE(pumpkinFloors.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Levels, GameLevelsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace ocels
