// What the runner refuses: numbers out of range in scripts and flags, files that are no
// scenario, a second copy of the game on one data folder.
#include "app/runner/HeadlessApp.h"
#include "app/runner/Scenario.h"
#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Toast.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/PrefsDatabase.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace ocels {
namespace {

namespace fs = std::filesystem;

// Drives the command line, the scenario loader and the headless run against one temporary folder.
// The scene it registers holds a single bare object, so a refusal comes from the runner's own
// checks and not from game content.
class RunnerLimits : public test::ProcessStateTest {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        ScenarioRunner::RegisterCoreSteps();
        Engine::RegisterScene("LimitsTest", [](Scene& s) { s.CreateObject("Thing"); });
    }
    std::string Write(const std::string& name, const std::string& text) {
        auto p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }
    // Builds an argv as main would get it, with the program name first. The pointers lead into the
    // strings of args, which is taken by value so that they are writable and stay alive during the
    // call; args must not grow once argv is filled.
    bool Parse(std::vector<std::string> args, RunOptions& o, int& code) {
        args.insert(args.begin(), "ocels");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, code, out, err);
    }
    // Gives the exit code of a whole launch: the parser's code when the flags are refused, else
    // that of RunHeadless. Without a --data-dir the run uses dir/data, which the lock and key
    // tests below prepare beforehand, so that path has to stay the same in all three places.
    int Run(std::vector<std::string> args) {
        RunOptions o;
        int code = 0;
        if (!Parse(std::move(args), o, code)) return code;
        if (o.dataDir.empty()) o.dataDir = (dir / "data").string();
        return RunHeadless(o, out, err);
    }
    test::TempDir dir{"ocels-limits"};
    // Both streams gather text over all runs of a test. A loop that checks messages has to empty
    // err first, or an earlier case's message could satisfy a later one.
    std::ostringstream out, err;
};

// Each line would have turned a huge number into an int (undefined behaviour); each must
// now stop at its line with a message.
TEST_F(RunnerLimits, NumbersOutOfRangeInAScriptStopAtTheirLine) {
    // The values reach different limits: 3000000000 fits in 32 unsigned bits but is above
    // 2147483647, the largest 32-bit int, while 1e10 and 1e30 are far beyond it. A nan compares
    // false with every bound, so a test such as "below the minimum or above the maximum" would let
    // it pass.
    struct Case {
        const char* step;
        const char* message;
    } cases[] = {
        {"frames 1e10", "is not a frame count"},
        {"frames 99999999999", "is not a frame count"},
        {"frames -1", "is not a frame count"},
        {"frames 2.5", "is not a frame count"},
        {"expect-ocels 1e10", "expect-ocels takes a whole number"},
        {"expect-bags 1e10", "expect-bags takes a whole number"},
        {"expect-potions 1e10", "expect-potions takes a count"},
        {"post WIN 1e10", "is not a whole number"},
        {"post WIN 3000000000", "is not a whole number"},
        {"wait 1e30", "is not a number of seconds"},
        {"wait nan", "is not a number of seconds"},
        {"hold W 1e30", "is not a number of seconds"},
        {"walk 0 1 1e30", "is not a number of seconds"},
        {"look 1e30 0", "look takes two angles"},
        {"place-player 1e30 0 0", "place-player takes three numbers"},
        {"wait-monster Chasing 1e30", "wait-monster takes a time"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        err.str("");
        const auto script = Write("s.txt", std::string("wait 0.1\n") + c.step + "\n");
        EXPECT_EQ(Run({"--headless", "--scene", "LimitsTest", "--script", script}), 1);
        EXPECT_NE(err.str().find("s.txt:2: "), std::string::npos) << err.str();
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
}

TEST_F(RunnerLimits, BadFlagsAreRefusedBeforeAnythingRuns) {
    // Only Parse is called for these, so each refusal, even that of a screenshot folder that does
    // not exist, has to come from the command line check, before a scene or a data folder is
    // opened.
    const std::vector<std::vector<std::string>> lines = {
        {"--headless", "--seconds", "nan"},
        {"--headless", "--seconds", "1e30"},
        {"--headless", "--seconds", "-1"},
        {"--headless", "--autoplay", "--seconds", "1e30"},
        {"--headless", "--frames", "1e10"},
        {"--headless", "--frames", "99999999999"},
        {"--headless", "--seed", "-1"},
        {"--headless", "--seed", "99999999999999999999999"},
        {"--headless", "--data-dir", ""},
        {"--headless", "--screenshot", "/no/such/folder/x.png"},
        {"--screenshot", "/no/such/folder/x.png"},
        {"--frame-cap", "1e10"},
    };
    for (const auto& line : lines) {
        std::string shown;
        // The quotes make the empty argument of --data-dir visible in the trace.
        for (auto& a : line) shown += "'" + a + "' ";
        SCOPED_TRACE(shown);
        RunOptions o;
        int code = 0;
        err.str("");
        EXPECT_FALSE(Parse(line, o, code));
        // Run hands this code on as the exit status when parsing gives false, so a zero here would
        // make a refused launch look like a success.
        EXPECT_NE(code, 0);
        EXPECT_FALSE(err.str().empty());
    }
    RunOptions o;
    int code = 0;
    // The good line guards against limits that are too strict. Its seed is above 4294967295, so a
    // seed cut to 32 bits would come out as 1266874889 and fail the comparison.
    EXPECT_TRUE(Parse({"--headless", "--seconds", "2.5", "--seed", "18446744073", "--frames", "10"}, o, code))
        << err.str();
    EXPECT_EQ(o.seed, 18446744073u);
}

// A device or a pipe reads for ever; a huge file would fill the memory.
TEST_F(RunnerLimits, ScenarioFilesAreCappedAndMustBeRegularFiles) {
    // Nothing writes to this pipe, so a plain blocking open for reading would wait without end.
    // The loader has to look at the kind of file before it opens it that way.
    const std::string fifo = (dir / "pipe").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = Write("big.txt", std::string(kMaxScenarioBytes + 1, '#'));
    // The two files sit on either side of the cap: big is one byte over it, and this one is the
    // cap less 10 plus the 8 bytes of the last line and its newlines, so 2 bytes under. The long
    // run of # is one comment line, which leaves a single step.
    const std::string fine = Write("fine.txt", std::string(kMaxScenarioBytes - 10, '#') + "\nwait 1\n");
    struct Case {
        std::string path, message;
    } cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo, "not a regular file"},
        {dir.path().string(), "not a regular file"},
        {big, "too large"},
        {(dir / "missing.txt").string(), "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(LoadScenario(c.path, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The bound is generous for a slow machine; it is there to catch a loader that reads on
        // through /dev/zero before giving up.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    }
    std::string error;
    auto scenario = LoadScenario(fine, error);
    ASSERT_TRUE(scenario) << error;
    EXPECT_EQ(scenario->steps.size(), 1u);
    // A script that cannot be loaded exits with 2, unlike a step that fails while it runs, which
    // exits with 1.
    EXPECT_EQ(Run({"--headless", "--scene", "LimitsTest", "--script", "/dev/zero"}), 2);
    EXPECT_NE(err.str().find("not a regular file"), std::string::npos);
}

// The second copy says why and stops before it reads or writes anything of the folder.
TEST_F(RunnerLimits, ASecondCopyOnTheSameDataFolderSaysSoAndStops) {
    std::string error;
    // The test itself plays the first copy by holding the lock on the folder that Run uses by
    // default.
    auto held = DataFolderLock::Acquire(dir / "data", error);
    ASSERT_TRUE(held) << error;
    EXPECT_EQ(Run({"--headless", "--scene", "LimitsTest", "--frames", "1"}), 3);
    EXPECT_NE(err.str().find("another copy of the game"), std::string::npos) << err.str();
    // The absent database shows that the refused launch stopped before opening its store. This has
    // to be checked before the lock is let go and the launch below runs for real.
    EXPECT_FALSE(fs::exists(dir / "data" / PrefsDatabase::kDatabaseFile));
    held.reset();
    // The same launch now succeeds, so the held lock was the only thing that stopped it.
    EXPECT_EQ(Run({"--headless", "--scene", "LimitsTest", "--frames", "1"}), 0) << err.str();
}

TEST_F(RunnerLimits, APlayerWhoseKeyCannotBeReadIsToldOnce) {
    fs::create_directories(dir / "data");
    // The link has a name in the folder but leads to nothing, so the key file is there to be found
    // and yet cannot be read.
    fs::create_symlink(dir / "nowhere", dir / "data" / PrefsDatabase::kKeyFile);
    // The list of shown toasts outlives a single run, so it is emptied first; otherwise a message
    // from before would be counted.
    Toast::ClearShown();
    EXPECT_EQ(Run({"--headless", "--scene", "LimitsTest", "--frames", "30"}), 0) << err.str();
    size_t told = 0;
    // Each match adds 1. The 30 frames give a message that is repeated every frame time to show up
    // as more than one, and the launch itself still has to end with 0.
    for (const auto& text : Toast::Shown()) told += text.find("cannot be saved") != std::string::npos;
    EXPECT_EQ(told, 1u);
}

}  // namespace
}  // namespace ocels
