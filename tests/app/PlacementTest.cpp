// Built is not done: every kind a level file can name must stand in a level a player can
// reach, and every component the game folders define must be in a scene a real game
// builds (the menu's road, the results and game-over screens, the Mansion with each
// selection, a hospital). A new component that nothing places fails here until a scene places it, or
// until it joins the exceptions below with the reason it is not placed.
#include "app/runner/GameBoot.h"
#include "app/runner/GameStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelParser.h"
#include "menus/PostGameAd.h"
#include "props/DoorKinds.h"
#include "rules/EnumNames.h"
#include "rules/Enumerations.h"
#include "rules/GlobalState.h"
#include "tests/app/FreshRunTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace ocels {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = OCELS_SOURCE_DIR;

// Level kinds deliberately placed in no level a player reaches yet.
const std::map<std::string, std::string> kUnplacedKinds = {
    {"DoorDouble", "the Mansion's wide doorways stand open for the monster to search the rooms behind"},
    {"QAParking_Door", "it slides open for the player only: the Mansion leaves its openings to the monster, and "
                       "the levels with sliding doors are not built yet"},
    {"carAlaram", "cars stand in the parking and village levels, which are not built yet; the Mansion has no drive"},
    {"CarOpen", "see carAlaram"},
    {"Switch", "console-only scenery: nothing in the levels built so far is"},
    {"ScrollTexture", "a drifting surface (water, mist) for the outdoor levels, which are not built yet"},
    {"Cam", "a sweeping security camera for the modern levels, which are not built yet"},
    {"setParentOnTriggerEnter", "the levels whose scenery it moves are not built yet"},
    {"toggleFloorLights", "the Mansion's light is one set for the whole house; the levels with lights per floor are "
                          "not built yet"},
};

// Components of the game folders deliberately in no scene a real game builds.
const std::map<std::string, std::string> kUnplacedComponents = {
    {"spawner", "a test aid: a grid of monsters for test scenes"},
    {"QAParking_Door", "see the level kind"},
    {"DoorDouble", "see the level kind"},
    {"carAlaram", "see the level kind"},
    {"CarOpen", "see the level kind"},
    {"Switch", "see the level kind"},
    {"ScrollTexture", "see the level kind"},
    {"Cam", "see the level kind"},
    {"setParentOnTriggerEnter", "see the level kind"},
    {"toggleFloorLights", "see the level kind"},
    {"DestroyRenderTexture", "no scene keeps a render texture of its own yet (the pixel camera releases its own)"},
    {"ReplacementShader", "special cameras set their brightness themselves until the options window exists"},
    {"PlayerStateManager", "nothing pauses the controller through it: the pause goes through PauseManager"},
    {"PotionEffect", "the base of the potion effects"},
    {"EnemyParent", "the base of the monsters' behaviours"},
    {"Furniture", "the base of drawers, cupboards, suitcases and wardrobes"},
    {"Interactable", "the base of every tappable prop"},
    {"DeadPoint", "the third-person body it links comes with the character and camera choice"},
    {"MeatDogTrigger", "made with each piece of meat the player throws in a game with the Dog (see mansion_dog.txt)"},
    {"RotateAccordingToNavmeshCurvature", "the Dog is drawn on its own object, with no model of its own to tilt "
                                          "along slopes yet"},
};

// The class names given to OCELS_COMPONENT in the game folders' headers.
std::set<std::string> GameComponents() {
    static const std::regex declared(R"(OCELS_COMPONENT\((\w+)\))");
    std::set<std::string> names;
    for (const char* folder : {"storage", "rules", "services", "effects", "player", "economy", "monsters", "menus",
                               "props", "game"}) {
        if (!fs::exists(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            if (entry.path().extension() != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            for (std::sregex_iterator it(s.begin(), s.end(), declared), end; it != end; ++it) names.insert((*it)[1]);
        }
    }
    return names;
}

class PlacementTest : public test::FreshRunTest<> {
protected:

    void Collect(const Scene& scene) {
        for (const auto& o : scene.objects())
            for (const auto& c : o->components()) seen.insert(std::string(c->typeName()));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0f / 60.0f);
            if (Scene* s = engine.activeScene()) Collect(*s);
        }
    }

    test::TempDir data{"ocels-placement"};
    Engine engine;
    GameBoot boot{{data.path().string(), 1, true}};
    std::set<std::string> seen;
};

TEST_F(PlacementTest, EveryLevelKindStandsInALevelAPlayerReaches) {
    std::set<std::string> placed;
    for (const auto& entry : fs::directory_iterator(kSource / "levels")) {
        if (entry.path().extension() != ".level") continue;
        const LevelData level = LevelParser::ParseFile(entry.path().string());
        // Only levels the level choice can open; test.level is for the tests.
        if (!ParseEnum<Level>(level.name)) continue;
        for (const auto& o : level.objects) placed.insert(o.kind);
        for (const auto& room : level.rooms)
            for (const auto& d : room.doorways) {
                if (!d.door) continue;
                placed.insert("Doorway");
                placed.insert(!d.hang.empty() ? d.hang : d.width >= DoorKinds::kDoubleWidth ? "DoorDouble" : "Door");
            }
    }
    for (const std::string& kind : LevelKinds::Kinds()) {
        if (kUnplacedKinds.count(kind)) {
            EXPECT_FALSE(placed.count(kind)) << kind << " is placed now: take it off the exceptions";
            continue;
        }
        EXPECT_TRUE(placed.count(kind)) << "no level a player reaches places '" << kind << "'";
    }
}

TEST_F(PlacementTest, EveryComponentIsInASceneARealGameBuilds) {
    // Games as players start them, with the selections that bring their own parts.
    struct Game {
        const char* monster;
        Mode mode;
        Level level = Level::Mansion;
    };
    for (Game g : {Game{"Rizuzi", Mode::STANDARD}, Game{"Rizuzi", Mode::PIXEL}, Game{"Witch", Mode::ENDLESS},
                   Game{"lady", Mode::HALLOWEEN}, Game{"Double", Mode::STANDARD},
                   Game{"Rizuzi", Mode::STANDARD, Level::Hospital}, Game{"Rizuzi", Mode::STANDARD, Level::School}}) {
        SCOPED_TRACE(g.monster);
        auto choose = [&] {
            GlobalState::enemy = *ParseEnum<Enemy>(g.monster);
            GlobalState::mode = g.mode;
            GlobalState::level = g.level;
        };
        auto run = [&](int n) { Frames(n); };
        const auto error = StartGame(engine, choose, run);
        ASSERT_FALSE(error) << *error;
        Frames(120);
    }
    // The screens at the ends of a game, and the way out of the program.
    for (const char* scene : {"Win", "Over", "Outro", "Chat", "Loading", "Consent", "Quit"}) {
        ASSERT_TRUE(engine.LoadSceneNow(scene)) << scene;
        Frames(2);
    }
    for (const std::string& name : GameComponents()) {
        if (kUnplacedComponents.count(name)) {
            EXPECT_FALSE(seen.count(name)) << name << " is placed now: take it off the exceptions";
            continue;
        }
        EXPECT_TRUE(seen.count(name)) << "no scene of a real game holds a " << name;
    }
}

}  // namespace
}  // namespace ocels
