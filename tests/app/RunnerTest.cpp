/*
 * Checks the runner from its text input to its printed dump: scripts are parsed or refused with
 * file and line, launches end with the right exit code, and the dump reflects what the run did.
 * Most tests go through one helper that turns a list of flags into a launch and gathers its output
 * in two shared streams. They all use a tiny registered scene with one object and one stored
 * preference, so the contents of the dump can be checked exactly.
 */
#include "app/runner/HeadlessApp.h"
#include "app/runner/Scenario.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ocels {
namespace {

class Runner : public test::ProcessStateTest {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        // The process id and the test's name keep tests that run side by side out of each other's
        // folders. The folder is emptied first in case an earlier process with the same id left
        // files there.
        dir = std::filesystem::temp_directory_path() / ("ocels-runner-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ScenarioRunner::RegisterCoreSteps();
        // The preference is written while the scene is built, so it lands in the store of the
        // current run, where the dump test finds it again.
        Engine::RegisterScene("RunnerTest", [](Scene& s) {
            s.CreateObject("Thing").SetTag("Player");
            PlayerPrefs::SetInt("RUNNER_TEST", 3);
        });
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        auto p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    // Gives the parser's code when the flags are refused, else that of the run. The data folder is
    // set after parsing, so it replaces any --data-dir among the args.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "ocels");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        RunOptions o;
        int code = 0;
        if (!ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, code, out, err)) return code;
        o.dataDir = dir.string();
        return RunHeadless(o, out, err);
    }
    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(Runner, ParseErrorsNameTheFileAndLine) {
    struct Case {
        std::string text, message;
    } cases[] = {
        {"wait 1\nfly away\n", "s.txt:2: unknown step 'fly'"},
        {"# comment\n\nwait\n", "s.txt:3: 'wait' takes: wait SECONDS"},
        {"press \"Play\n", "s.txt:1: unclosed quote"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, "s.txt", error)) << c.text;
        EXPECT_EQ(error, c.message);
    }
    EXPECT_EQ(SplitWords("press \"Play again\" now"), (std::vector<std::string>{"press", "Play again", "now"}));
}

TEST_F(Runner, BadValuesFailAtTheirStepWithANonZeroExit) {
    // Both steps have the right number of arguments; only the value 3 is outside the range of an
    // axis. That ends with 1, while the unknown scene and monster in the next test end with 2.
    auto script = Write("bad.txt", "wait 0.5\nwalk 3 0 1\n");
    EXPECT_EQ(Run({"--headless", "--scene", "RunnerTest", "--script", script}), 1);
    EXPECT_NE(err.str().find("bad.txt:2: walk axes must be numbers from -1 to 1"), std::string::npos) << err.str();
}

TEST_F(Runner, UnknownSceneAndBadFlagsExitNonZero) {
    EXPECT_EQ(Run({"--headless", "--scene", "NoSuchScene"}), 2);
    EXPECT_NE(err.str().find("unknown scene 'NoSuchScene'"), std::string::npos);
    EXPECT_NE(Run({"--headless", "--frobnicate"}), 0);
    EXPECT_EQ(Run({"--headless", "--scene", "RunnerTest", "--monster", "Godzilla"}), 2);
}

TEST_F(Runner, DumpShowsSceneStateAndObjects) {
    auto script = Write("ok.txt", "wait 0.5\nexpect-scene RunnerTest\n");
    ASSERT_EQ(Run({"--headless", "--scene", "RunnerTest", "--script", script, "--frames", "30", "--dump",
                   "--difficulty", "Hard"}),
              0)
        << err.str();
    auto dump = nlohmann::json::parse(out.str());
    EXPECT_EQ(dump["scene"], "RunnerTest");
    EXPECT_EQ(dump["globalState"]["difficulty"], "Hard");
    // The wait of 0.5 seconds is 30 frames at 60 a second, --frames adds 30 more after the script,
    // and expect-scene takes none: 60 in all.
    EXPECT_EQ(dump["frame"], 30 + 30 + 0);
    ASSERT_EQ(dump["objects"].size(), 1u);
    EXPECT_EQ(dump["objects"][0]["name"], "Thing");
    EXPECT_EQ(dump["objects"][0]["active"], true);
    EXPECT_EQ(dump["preferences"]["plain"]["RUNNER_TEST"], 3);
}

}  // namespace
}  // namespace ocels
