// The bot through the headless runner: `ocels --headless --autoplay` plays whole Mansion
// games from the menu and says how they ended, and whatever the ending, the coins and
// records it leaves agree with it. `start-game` starts games the same way from a scenario.
#include "app/runner/HeadlessApp.h"
#include "engine/core/Log.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"
#include "tests/app/FreshRunTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <sstream>

namespace ocels {
namespace {

class AutoplayRun : public test::FreshRunTest<> {
protected:

    // Runs the game with these flags in a fresh data folder; the report and the final dump.
    int Run(std::vector<std::string> args) {
        args.insert(args.begin(), "ocels");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        RunOptions o;
        int code = 0;
        std::ostringstream out;
        err.str("");
        if (!ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, code, out, err)) return code;
        o.dataDir = data->path().string();
        code = RunHeadless(o, out, err);
        std::istringstream lines(out.str());
        std::string line;
        report = dump = nlohmann::json();
        if (std::getline(lines, line)) report = nlohmann::json::parse(line);
        if (std::getline(lines, line)) dump = nlohmann::json::parse(line);
        return code;
    }
    // The coins the day's streak paid when the menu opened (a fresh install's first day,
    // when the menu could check the network), before the game.
    int StreakCoins() const {
        int days = 0;
        for (const auto& e : dump["analytics"]) days += e["event"] == "Streak" ? 1 : 0;
        return 50 * days;
    }
    // The coins the analytics say the game earned, and the reasons the games finished for.
    int Earned() const {
        int sum = 0;
        for (const auto& e : dump["analytics"])
            if (e["event"] == "Coins") sum += e["params"]["Earned"].get<int>();
        return sum - StreakCoins();
    }
    std::vector<std::string> Finished() const { return Finished(dump); }
    static std::vector<std::string> Finished(const nlohmann::json& dump) {
        std::vector<std::string> reasons;
        for (const auto& e : dump["analytics"])
            if (e["event"] == "Level finished") reasons.push_back(e["params"]["Reason"]);
        return reasons;
    }
    // Stored best escape times (the keys end in _TIME, with the Sandbox's _SANDBOX after).
    std::vector<double> BestTimes() const {
        std::vector<double> times;
        for (auto& [key, value] : dump["preferences"]["plain"].items())
            if (key.ends_with("_TIME") || key.ends_with("_TIME_SANDBOX")) times.push_back(value.get<double>());
        return times;
    }
    // Checks what a finished game must leave behind, by how it ended.
    void ExpectConsistent(const std::string& what) {
        const int paid = report["coinsAfter"].get<int>() - report["coinsBefore"].get<int>();
        EXPECT_EQ(paid, Earned()) << what;
        EXPECT_EQ(dump["preferences"]["protected"].value("COINS", 0), report["coinsAfter"].get<int>()) << what;
        if (report["outcome"] == "won") {
            EXPECT_EQ(report["scene"], "Win") << what;
            EXPECT_GE(report["bags"].get<int>(), report["bagsToCollect"].get<int>()) << what;
            EXPECT_GT(paid, 0) << what;
            EXPECT_EQ(Finished(), std::vector<std::string>{"Win"}) << what;
            ASSERT_EQ(BestTimes().size(), 1u) << what;
            EXPECT_NEAR(BestTimes()[0], report["gameTime"].get<double>(), 0.01) << what;
        } else {
            ASSERT_EQ(report["outcome"], "died") << what;
            EXPECT_LT(report["bags"].get<int>(), report["bagsToCollect"].get<int>() + 1) << what;
            // A death pays nothing and records no time.
            EXPECT_EQ(paid, 0) << what;
            EXPECT_TRUE(BestTimes().empty()) << what;
            EXPECT_TRUE(Finished().empty() || Finished() == std::vector<std::string>{"Lost"}) << what;
        }
    }

    std::unique_ptr<test::TempDir> data = std::make_unique<test::TempDir>("ocels-autoplay");
    std::ostringstream err;
    nlohmann::json report, dump;
};

TEST_F(AutoplayRun, WinsACasualSandboxGame) {
    ASSERT_EQ(Run({"--headless", "--autoplay", "--level", "Mansion", "--monster", "Sandbox", "--difficulty", "Casual",
                   "--seed", "1", "--dump"}),
              0)
        << err.str() << report.dump();
    EXPECT_EQ(report["outcome"], "won") << report.dump();
    EXPECT_EQ(report["monster"], "Sandbox");
    EXPECT_EQ(report["difficulty"], "Casual");
    EXPECT_EQ(report["bagsToCollect"], 6);
    EXPECT_EQ(report["coinsBefore"], StreakCoins()) << "a fresh install";
    EXPECT_GT(report["gameTime"].get<double>(), 5.0);
    EXPECT_LT(report["gameTime"].get<double>(), 600.0);
    EXPECT_EQ(report["loadFrames"], 2) << "the transit screen and the level's first frame";
    ExpectConsistent("sandbox");
    // The road it took: the level opened once by name, the start reported with the selection.
    EXPECT_TRUE(PostGameAd::map1);
    const nlohmann::json* start = nullptr;
    for (const auto& e : dump["analytics"])
        if (e["event"] == "Start") start = &e;
    ASSERT_NE(start, nullptr);
    EXPECT_EQ((*start)["params"]["Level"], "Mansion");
    EXPECT_EQ((*start)["params"]["Enemy"], "Sandbox");
    EXPECT_EQ((*start)["params"]["Difficulty"], "Casual");
    EXPECT_EQ((*start)["params"]["Mode"], "STANDARD");
}

TEST_F(AutoplayRun, FinishesNormalRizuziGamesEitherWay) {
    for (const char* seed : {"1", "3"}) {
        SetUp();
        data = std::make_unique<test::TempDir>("ocels-autoplay");
        ASSERT_EQ(Run({"--headless", "--autoplay", "--level", "Mansion", "--monster", "Rizuzi", "--difficulty", "Normal",
                       "--seed", seed, "--dump"}),
                  0)
            << "seed " << seed << ": " << err.str() << report.dump();
        EXPECT_LT(report["frames"].get<int>(), 1200 * 60) << "seed " << seed;
        ExpectConsistent(std::string("rizuzi seed ") + seed);
    }
}

// A sample of the roster sweep (bench/autoplay/roster-sweep plays every entry): the portal
// walker, the Dog, a kind of its own and a Halloween game all end one way or the other,
// with every sound they ask for in the manifest.
TEST_F(AutoplayRun, FinishesGamesAgainstTheOtherMonstersAndAHalloweenGame) {
    struct Case {
        const char* monster;
        const char* mode;
    } cases[] = {{"Charlie", "STANDARD"}, {"Dog", "STANDARD"}, {"Scorpion", "STANDARD"}, {"Sandbox", "HALLOWEEN"}};
    for (const Case& c : cases) {
        SetUp();
        Log::Capture log;
        data = std::make_unique<test::TempDir>("ocels-autoplay");
        ASSERT_EQ(Run({"--headless", "--autoplay", "--level", "Mansion", "--monster", c.monster, "--mode", c.mode,
                       "--difficulty", "Casual", "--seed", "2", "--dump"}),
                  0)
            << c.monster << ": " << err.str() << report.dump();
        EXPECT_EQ(report["monster"], c.monster);
        for (const auto& [level, line] : log.Lines())
            EXPECT_EQ(line.find("sound"), std::string::npos) << c.monster << ": " << line;
        ExpectConsistent(c.monster);
    }
}

TEST_F(AutoplayRun, StartGameStepsSelectAndPlayThroughTheMenu) {
    auto script = data->path() / "start.txt";
    std::ofstream(script) << "start-game level=Mansion monster=Sandbox mode=STANDARD difficulty=Easy\n"
                             "expect-scene Mansion\n";
    ASSERT_EQ(Run({"--headless", "--script", script.string(), "--frames", "1", "--dump"}), 0) << err.str();
    // One dump only here: the run's own at the end.
    EXPECT_EQ(report["scene"], "Mansion");
    EXPECT_EQ(report["globalState"]["difficulty"], "Easy");
    EXPECT_EQ(report["globalState"]["inLevel"], false);

    std::ofstream(script) << "start-game monster=Godzilla\n";
    EXPECT_EQ(Run({"--headless", "--script", script.string()}), 1);
    EXPECT_NE(err.str().find("unknown monster 'Godzilla'"), std::string::npos) << err.str();
}

TEST_F(AutoplayRun, QuittingFromThePauseMenuGoesThroughTheTransitScreenToTheMenu) {
    auto script = data->path() / "quit.txt";
    std::ofstream(script) << "tutorial finished\n"  // not the first game's guidance, which holds the pause back
                             "start-game monster=Sandbox difficulty=Hard\n"
                             "wait 2\n"
                             "press PauseButton\n"
                             "press QuitButton\n"
                             "expect-scene PostGameAd\n"
                             "frames 1\n"
                             "expect-scene MenuLoader\n"
                             "frames 1\n"
                             "expect-scene Menu\n";
    ASSERT_EQ(Run({"--headless", "--script", script.string(), "--frames", "0", "--dump"}), 0) << err.str();
    EXPECT_EQ(report["globalState"]["quitToMenu"], false);
    EXPECT_EQ(report["globalState"]["inLevel"], true) << "the menu's Play clears it";
    EXPECT_EQ(Finished(report), std::vector<std::string>{"Quit to menu"});
    for (const auto& e : report["analytics"])
        if (e["event"] == "Level finished") {
            EXPECT_EQ(e["params"]["Enemy"], "Rizuzi") << "the level turns every selection into Rizuzi after 0.1 s";
            EXPECT_EQ(e["params"]["Difficulty"], "Hard");
            EXPECT_EQ(e["params"]["Game duration"], 2);
            EXPECT_EQ(e["params"]["Bags collected"], 0);
        }
}

}  // namespace
}  // namespace ocels
