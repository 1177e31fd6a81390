// The scenario steps of the monster's view, the pause and the videos, run against the
// Mansion, and their complaints about bad words.
#include "app/runner/FlowSteps.h"
#include "app/runner/MenuSteps.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/level/LevelScenes.h"
#include "engine/store/MemoryPrefs.h"
#include "game/RegisterGame.h"
#include "rules/GlobalState.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Runs scenario text or files against one engine that lasts the whole test. Each run gets its own
// ScenarioRunner, so whatever one run leaves in the engine or in static state is still there for
// the next.
class FlowStepsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        GlobalState::ResetForTests();
        ScenarioRunner::RegisterCoreSteps();
        RegisterFlowSteps();
        RegisterMenuSteps();
        RegisterGame(GamePart::Player | GamePart::Scenes);
    }
    void TearDown() override {
        // The steps' network lasts the whole run: later tests expect one.
        RunText("network on\n");
        // The time scale is static, so a value left by a scenario would carry over into the next
        // test.
        Time::SetTimeScale(1.0f);
        GlobalState::ResetForTests();
    }
    // Gives nullopt when every step passed, otherwise the parser's error or the runner's message.
    // Text that does not parse fails before any step runs.
    std::optional<std::string> RunText(const std::string& text) {
        std::string error;
        auto scenario = ParseScenario(text, "inline.txt", error);
        if (!scenario) return error;
        ScenarioRunner runner(engine, 1.0f / 60.0f, [] {});
        return runner.Run(*scenario);
    }

    // Declared before the engine, so the in-memory preferences are in place before it is built and
    // outlive its destruction.
    ScopedMemoryPrefs prefs;
    Engine engine;
};

TEST_F(FlowStepsTest, AScenarioUsesTheMonstersViewAndThePauseInTheMansion) {
    // Registered before either scenario runs, since both the file and the inline text below play
    // in this level.
    ASSERT_TRUE(LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level"));
    std::string error;
    auto scenario = LoadScenario(std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/mansion_view.txt", error);
    ASSERT_TRUE(scenario) << error;
    ScenarioRunner runner(engine, 1.0f / 60.0f, [] {});
    EXPECT_EQ(runner.Run(*scenario), std::nullopt);

    // Offline, the empty stock's offer is a notice instead.
    auto failed = RunText("load Mansion\nnetwork off\nwait 1.5\npress OcelButton\nexpect-paused yes\npress OkButton\n"
                          "expect-paused no\nexpect-ocels 0\nexpect-view off\n");
    EXPECT_EQ(failed, std::nullopt);
}

TEST_F(FlowStepsTest, BadWordsAndWrongExpectationsFailAtTheirLine) {
    // A scene with nothing in it, so the video and view steps below find nothing to work on.
    Engine::RegisterScene("Empty", [](Scene&) {});
    auto error = RunText("load Empty\nfocus maybe\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("inline.txt:2"), std::string::npos) << *error;
    EXPECT_NE(error->find("lost or back"), std::string::npos) << *error;
    error = RunText("load Empty\nvideo watch\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no rewarded video"), std::string::npos) << *error;
    // Even "off" fails here: a scene without a monster view does not count as one whose view is
    // off.
    error = RunText("load Empty\nexpect-view off\n");
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("no monster view"), std::string::npos) << *error;
}

}  // namespace
}  // namespace ocels
