// A whole game as a player starts it (menu loader, menu, Play, the transit screen, the
// Mansion) through the headless runner: the sprint on Left Shift, the values a launch reads
// once and carries across launches, and what every scene reports when it loads.
#include "app/runner/HeadlessApp.h"
#include "engine/core/Log.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace ocels {
namespace {

class InLevelScenario : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        Launch();
    }
    void TearDown() override { GlobalState::ResetForTests(); }

    // What ends with a run of the program: the next run starts afresh but for the data folder.
    static void Launch() {
        GlobalState::ResetForTests();
        PostGameAd::ResetFlagsForTests();
    }

    // Runs `script` headless on the test's data folder; every dump it printed, in order.
    std::vector<nlohmann::json> Run(const std::string& script) {
        const auto file = data.path() / "script.txt";
        std::ofstream(file) << script;
        RunOptions o;
        o.headless = true;
        o.script = file.string();
        o.frames = 0;
        o.dataDir = data.path().string();
        std::ostringstream out, err;
        const int code = RunHeadless(o, out, err);
        EXPECT_EQ(code, 0) << err.str();
        std::vector<nlohmann::json> dumps;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) dumps.push_back(nlohmann::json::parse(line));
        return dumps;
    }

    static glm::vec3 PlayerAt(const nlohmann::json& dump) {
        for (const auto& o : dump["objects"])
            if (o["name"] == "Player") return {o["position"][0], o["position"][1], o["position"][2]};
        ADD_FAILURE() << "no player in the dump";
        return glm::vec3(0.0f);
    }
    static std::vector<nlohmann::json> Events(const nlohmann::json& dump, const std::string& name) {
        std::vector<nlohmann::json> found;
        for (const auto& e : dump["analytics"])
            if (e["event"] == name) found.push_back(e["params"]);
        return found;
    }

    test::TempDir data{"ocels-inlevel"};
};

TEST_F(InLevelScenario, LeftShiftGivesTheFreeFirstSprint) {
    // Along the ballroom's open middle, eastwards, 2 s walking and then 2 s after Left Shift.
    const auto dumps = Run(
        "start-game level=Mansion monster=Sandbox difficulty=Casual\n"
        "look 90 0\n"
        "place-player 15 0 18.5\n"
        "wait 0.5\n"
        "dump\n"
        "walk 0 1 2\n"
        "dump\n"
        "place-player 15 0 18.5\n"
        "wait 0.5\n"
        "hold LeftShift 0.05\n"
        "dump\n"
        "walk 0 1 2\n"
        "dump\n");
    ASSERT_EQ(dumps.size(), 4u);
    const float walked = glm::length(PlayerAt(dumps[1]) - PlayerAt(dumps[0]));
    const float sprinted = glm::length(PlayerAt(dumps[3]) - PlayerAt(dumps[2]));
    EXPECT_NEAR(walked, 4.98f, 0.15f);
    // The run's speed over the walk's, less a little for getting up to speed.
    EXPECT_NEAR(sprinted / walked, 5.0f / 2.6f, 0.12f) << "walked " << walked << " m, sprinted " << sprinted << " m";
}

TEST_F(InLevelScenario, ThePlayCounterGoesOnAcrossLaunches) {
    const std::string game = "start-game level=Mansion monster=Sandbox difficulty=Casual\nwait 0.5\ndump\n";
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        Launch();
        const auto dumps = Run(game);
        ASSERT_EQ(dumps.size(), 1u);
        const auto starts = Events(dumps[0], "Start");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]["Play counter"], launch);
        EXPECT_EQ(dumps[0]["globalState"]["playCounter"], launch);
        EXPECT_EQ(dumps[0]["preferences"]["plain"]["PLAY_COUNTER"], launch);
    }
}

TEST_F(InLevelScenario, EverySceneOnTheWayReportsThatItLoaded) {
    const auto dumps = Run("start-game level=Mansion monster=Sandbox difficulty=Casual\nwait 0.5\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    std::vector<std::string> scenes;
    for (const auto& e : Events(dumps[0], "Scene loaded")) {
        EXPECT_EQ(e.size(), 1u) << "sent without the common parameters: " << e.dump();
        scenes.push_back(e["Scene name"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Consent", "MenuLoader", "Menu", "PostGameAd", "Mansion"}));
}

TEST_F(InLevelScenario, AFreshInstallsFirstMansionGameMarksItsTutorialFinishedAsItStarts) {
    const auto dumps = Run("start-game level=Mansion monster=Sandbox difficulty=Casual\ndump\n");
    ASSERT_EQ(dumps.size(), 1u);
    // The menu settled the first run; the level's tutorial manager stored the tutorial as done.
    EXPECT_EQ(dumps[0]["globalState"]["playingFirstTime"], false);
    EXPECT_EQ(dumps[0]["globalState"]["tutorialFinished"], true);
    EXPECT_EQ(dumps[0]["preferences"]["plain"]["TUTORIAL_FINISHED"], 1);
}

}  // namespace
}  // namespace ocels
