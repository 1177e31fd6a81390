// Every level of the game's folder as the game meets it: the file passes every check of
// what a level must hold, a walker gets from the spawn to every patrol point, start and
// pickup, each portal's entry point lies by the mesh, and a game started on it keeps the
// bags its scene's rules say on each floor.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MessageBus.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "engine/level/LoadedLevel.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/EngineServices.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/store/MemoryPrefs.h"
#include "game/MoneyBagsManager.h"
#include "game/RegisterGame.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "monsters/FloorManager.h"
#include "rules/Messages.h"
#include "rules/GameConfig.h"
#include "rules/GlobalState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/NavReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>

namespace ocels {
namespace {

namespace fs = std::filesystem;

// The game's levels: every file of the folder but the tests' small room.
std::vector<std::string> LevelFiles() {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(fs::path(OCELS_SOURCE_DIR) / "levels"))
        if (e.path().extension() == ".level" && e.path().stem() != "test") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string PathOf(const std::string& stem) { return std::string(OCELS_SOURCE_DIR) + "/levels/" + stem + ".level"; }

class LevelsTest : public test::GameStateTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        // Every kind and every check of the game, as the boot registers them.
        RegisterGame(GamePart::Player | GamePart::Monsters | GamePart::Scenes | GamePart::Props | GamePart::Effects |
                     GamePart::Settings);
    }
    // Builds the level without running it: the geometry, the mesh and the objects.
    Scene& Build() {
        const std::string path = PathOf(GetParam());
        return LoadScene([path](Scene& s) { ASSERT_TRUE(LevelScenes::Load(path, s)); }, "Levels" + GetParam());
    }
    glm::vec3 Spawn() { return scene().FindWithTag("Player")->transform.position(); }

    static constexpr float kEyeHeight = 1.65f;
    static constexpr float kTapReach = 1.7f + 0.1f + 0.15f;  // as in the Mansion's test

    ScopedMemoryPrefs prefs;
    FakeAds ads;
    FakeNetwork network;
    ScopedEngineServices fakes{EngineServices::Installed().With(&ads).With(&network)};
};

TEST_P(LevelsTest, PassesEveryCheckOfWhatALevelHolds) {
    const LevelData data = LevelParser::ParseFile(PathOf(GetParam()));
    EXPECT_TRUE(data.ok()) << data.ErrorText();
    // Named as the game knows it, so the scene's rules (and the checks) apply.
    EXPECT_TRUE(MoneyBagsManager::RulesForScene(data.name, Difficulty::Normal)) << data.name;
}

TEST_P(LevelsTest, AWalkerGetsFromTheSpawnToEveryPointAndPickup) {
    Scene& s = Build();
    ASSERT_EQ(s.FindGameObjectsWithTag("Player").size(), 1u);
    const glm::vec3 spawn = Spawn();
    for (const char* tag : {"node", "StartingPosition"})
        for (GameObject* o : s.FindGameObjectsWithTag(tag))
            EXPECT_TRUE(test::Reachable(s, spawn, o->transform.position(), 0.3f)) << tag << " " << o->name;
    std::vector<GameObject*> things = s.FindGameObjectsWithTag("MoneyBag");
    for (GameObject* p : s.FindGameObjectsWithTag("Potion")) things.push_back(p);
    if (GameObject* pool = s.FindIncludingInactive("OcelPool"))
        for (Transform* o : pool->transform.children()) things.push_back(&o->gameObject());
    for (GameObject* t : things)
        EXPECT_TRUE(test::Reachable(s, spawn, t->transform.position() + glm::vec3(0, 0.12f, 0), 2.0f, kTapReach,
                                    kEyeHeight))
            << t->name << " at " << t->transform.position().x << " " << t->transform.position().y << " "
            << t->transform.position().z;
    // Charlie comes out of a portal at its entry point: it must stand by the mesh. (The
    // portals of a game without Charlie switch themselves off, so they are looked up by name.)
    int portals = 0;
    for (const LevelObject& o : LoadedLevel::Of(s)->data->objects) {
        if (o.kind != "CharliePortal") continue;
        ++portals;
        GameObject* portal = s.FindIncludingInactive(o.name);
        ASSERT_NE(portal, nullptr) << o.name;
        Transform* entry = portal->transform.Find("EntryPoint");
        ASSERT_NE(entry, nullptr) << portal->name;
        EXPECT_TRUE(test::Reachable(s, spawn, entry->position(), 2.0f)) << portal->name;
    }
    EXPECT_GE(portals, 2);
}

TEST_P(LevelsTest, AHardGameKeepsTheBagsItsScenesRulesSayOnEachFloor) {
    GlobalState::difficulty = Difficulty::Hard;
    const std::string path = PathOf(GetParam());
    const LevelData data = LevelParser::ParseFile(path);
    // Under its own name, as the game registers it (another test may have used the name).
    Engine::RegisterScene(data.name, [path](Scene& s) { LevelScenes::Load(path, s); });
    std::array<int, 3> placed{};
    {
        Scene& s = Build();
        for (GameObject* bag : s.FindGameObjectsWithTag("MoneyBag"))
            ++placed[static_cast<size_t>(std::clamp(FloorManager::Instance().GetFloor(bag->transform.position()), 0, 2))];
    }
    engine.LoadSceneNow(data.name);
    Frames(2);
    std::array<int, 3> kept{};
    for (GameObject* bag : scene().FindGameObjectsWithTag("MoneyBag"))
        ++kept[static_cast<size_t>(std::clamp(FloorManager::Instance().GetFloor(bag->transform.position()), 0, 2))];

    auto rules = MoneyBagsManager::RulesForScene(data.name, Difficulty::Hard);
    ASSERT_TRUE(rules);
    auto caps = GameConfig::GetBagsToActivate(rules->level, Difficulty::Hard);
    for (size_t floor = 0; floor < 3; ++floor) {
        // Thinned scenes keep their floor's cap (the level has at least that many places);
        // the others and the Prison keep every bag.
        const int want = caps && data.name != "Prison" ? (*caps)[floor] : placed[floor];
        EXPECT_EQ(kept[floor], want) << "floor " << floor;
    }
    const int total = kept[0] + kept[1] + kept[2];
    EXPECT_GE(total, MoneyBagsManager::Instance().bagsToCollect);
}

// Most rooms stand open to the monster: a hinged door makes a refuge of the room behind it.
// (The School's lesson doors stand open through every break, so they do not count.)
TEST_P(LevelsTest, MostDoorwaysLetTheMonsterThrough) {
    if (GetParam() == "Prison") GTEST_SKIP() << "a cell block: its barred doors are the point";
    const LevelData data = LevelParser::ParseFile(PathOf(GetParam()));
    int doorways = 0, hinged = 0;
    for (const auto& room : data.rooms)
        for (const auto& d : room.doorways) {
            ++doorways;  // an arch is a way in too
            if (!d.door) continue;
            const bool lesson = d.name.rfind("LessonDoor", 0) == 0;
            hinged += !lesson && (d.hang.empty() || d.hang == "Door" || d.hang == "DoorDouble");
        }
    ASSERT_GT(doorways, 0);
    EXPECT_LE(hinged * 4, doorways) << hinged << " of " << doorways << " doorways hang a door that stops it";
}

TEST_P(LevelsTest, NoPickupStandsInsideTheFurnitureOrWalls) {
    Scene& s = Build();
    const LayerMask solid = ~LayerMask::GetMask("Interactable", "LocalPlayer", "Enemy");
    auto& world = s.System<PhysicsWorld>();
    std::vector<GameObject*> things = s.FindGameObjectsWithTag("MoneyBag");
    for (GameObject* p : s.FindGameObjectsWithTag("Potion")) things.push_back(p);
    for (GameObject* t : things) {
        if (t->transform.parent()) continue;  // in a drawer or a cupboard: hidden on purpose
        const glm::vec3 p = t->transform.position() + glm::vec3(0, 0.12f, 0);
        EXPECT_TRUE(world.OverlapSphere(p, 0.08f, solid).empty()) << t->name << " at " << p.x << " " << p.y << " " << p.z;
    }
}

// The speed table has rows for the Mansion, the Hospital and the School only, so in the
// Prison and the scenes that keep their own level the monster starts with no speed of its
// own: it must still patrol, at the difficulty speed the bag manager hands every monster.
TEST_P(LevelsTest, AWokenMonsterPatrolsAtTheDifficultySpeed) {
    GlobalState::difficulty = Difficulty::Normal;
    GlobalState::enemy = Enemy::Rizuzi;
    const std::string path = PathOf(GetParam());
    const LevelData data = LevelParser::ParseFile(path);
    Engine::RegisterScene(data.name, [path](Scene& s) { LevelScenes::Load(path, s); });
    engine.LoadSceneNow(data.name);
    Frames(2);
    EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
    ASSERT_NE(monster, nullptr);
    ASSERT_NE(monster->agent, nullptr);
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
    Seconds(4.0f);
    // Normal's speed; a patrol that is waiting for a path may have stopped the agent this frame.
    float fastest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        fastest = std::max(fastest, monster->agent->speed);
    }
    EXPECT_FLOAT_EQ(fastest, 1.9f);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelsTest, ::testing::ValuesIn(LevelFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace ocels
