// Scenario steps walking the player: held keys, walk axes, looks, taps at an object, and
// the walk from the Mansion's spawn up to its attic.
#include "app/runner/HeadlessApp.h"
#include "app/runner/PlayerSteps.h"
#include "app/runner/ScenarioRunner.h"
#include "content/FirstPersonRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LevelScenes.h"
#include "engine/physics/Layers.h"
#include "game/PlayerKinds.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"
#include "props/Interactable.h"
#include "rules/GlobalState.h"
#include "tests/support/BoxScene.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>

namespace ocels {
namespace {

// Stands in for a usable prop. It ends its interaction inside Clicked itself, so a tap leaves
// nothing open that a later tap would have to close first.
class Tappable : public Interactable {
    OCELS_COMPONENT(Tappable)
public:
    void Clicked() override {
        ++clicks;
        InteractionEnd();
    }
    int clicks = 0;
};

class PlayerStepsTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        ScenarioRunner::RegisterCoreSteps();
        RegisterPlayerSteps();
        // The player is built at the origin facing +z. Crate is ahead and to the left, about 1.4
        // units away across the floor, while FarCrate is 6 units behind. Both are on the
        // Interactable layer and differ only in place, so reach alone decides which one counts a
        // click.
        Engine::RegisterScene("Boxes", [](Scene& s) {
            test::AddFloor(s);
            test::AddBox(s, "Crate", {-1.0f, 1.0f, 1.0f}, {0.4f, 0.4f, 0.4f}, Layers::Interactable).AddComponent<Tappable>();
            test::AddBox(s, "FarCrate", {0.0f, 1.0f, -6.0f}, {0.4f, 0.4f, 0.4f}, Layers::Interactable)
                .AddComponent<Tappable>();
            FirstPersonRig::Build(s, {0, 0, 0});
        });
    }
    // Gives nullopt on success, else the parse error or the message of the failing step. Each call
    // makes a new runner on the fixture's one engine, so a later script without a load carries on
    // in the scene, and from the position, that the earlier one left.
    std::optional<std::string> Run(const std::string& text) {
        std::string error;
        auto scenario = ParseScenario(text, "test.txt", error);
        if (!scenario) return error;
        ScenarioRunner runner(engine, 1.0f / 60.0f, [] {});
        return runner.Run(*scenario);
    }
    GameObject* Player() { return PlayerManager::Instance().Player(); }
    // Needs a loaded scene holding an active-scene object of that name with a Tappable on it;
    // nothing here checks for null.
    int Clicks(const char* name) { return engine.activeScene()->Find(name)->GetComponent<Tappable>()->clicks; }

    Engine engine;
};

TEST_F(PlayerStepsTest, HeldKeysWalksAndLooksMoveThePlayer) {
    ASSERT_EQ(Run("load Boxes\nwait 0.3\nhold W 1\n"), std::nullopt);
    EXPECT_GT(Player()->transform.position().z, 2.0f);
    // No load here: the player turns and walks on from where W left it. The yaw of 90 turns
    // forward from +z to +x, which is why the first check reads z and this one x.
    ASSERT_EQ(Run("look 90 0\nwalk 0 1 1\n"), std::nullopt);
    EXPECT_GT(Player()->transform.position().x, 2.0f) << "walked east after turning right";
}

TEST_F(PlayerStepsTest, TapObjectAimsTheCameraAndTaps) {
    ASSERT_EQ(Run("load Boxes\nwait 0.5\ntap-object Crate\n"), std::nullopt);
    EXPECT_EQ(Clicks("Crate"), 1);
    glm::vec3 look = PlayerManager::Instance().PlayerCamera()->transform.forward();
    // From the origin the crate lies towards (-1, 1) in x and z, so a level look at it has x near
    // -0.71. The bound of -0.3 leaves room for the pitch and still rules out the starting view,
    // where x is 0.
    EXPECT_LT(look.x, -0.3f) << "the view stays on the crate afterwards";

    ASSERT_EQ(Run("wait 0.5\ntap-object FarCrate\n"), std::nullopt);
    EXPECT_EQ(Clicks("FarCrate"), 0) << "out of reach: the tap lands but uses nothing";
    // Every Run parses its text as a script of its own, so the line number starts again at 1.
    EXPECT_EQ(Run("tap-object Nobody\n"), "test.txt:1: no active object named 'Nobody'");
    EXPECT_EQ(Run("expect-floor 1\n"), "test.txt:1: the scene has no floor service");
}

// Through the headless runner, as the game runs it: every kind the Mansion places is built.
TEST(PlayerScenarioTest, AScenarioWalksFromTheMansionSpawnUpTheStairsToFloorTwo) {
    // This test has no fixture, so it sets the log level and clears the process state by hand
    // before the launch.
    Log::SetConsoleLevel(Log::Level::Error);
    test::ResetProcessState();
    test::TempDir data("ocels-stairs-scenario");
    RunOptions o;
    o.headless = true;
    o.dataDir = data.path().string();
    o.scene = "Mansion";
    // No monster: the walk is about the stairs, not about who is awake in the Mansion.
    o.monster = "Sandbox";
    o.script = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/mansion_stairs.txt";
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(o, out, err), 0) << err.str();
}

}  // namespace
}  // namespace ocels
