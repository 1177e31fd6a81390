// Scenario steps about doors and furniture in the Mansion: a door that opens for the player
// and shuts behind, a drawer tapped open, the dump's props section, and the messages of a
// wrong expectation.
#include "app/runner/HeadlessApp.h"
#include "engine/core/Log.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace ocels {
namespace {

class PropStepsTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
    }
    int Run(const std::string& script, std::string& out, std::string& err, uint64_t seed = 3, std::string scene = "Mansion") {
        RunOptions o;
        o.headless = true;
        o.seed = seed;
        o.dataDir = data.path().string();
        o.dump = true;
        // Straight into the level: the menu's own start-up is another test's business.
        o.scene = std::move(scene);
        o.script = script;
        std::ostringstream o1, e1;
        int code = RunHeadless(o, o1, e1);
        out = o1.str();
        err = e1.str();
        return code;
    }
    test::TempDir data{"ocels-prop-steps"};
};

TEST_F(PropStepsTest, AScenarioWalksThroughADoorAndOpensADrawer) {
    std::string out, err;
    ASSERT_EQ(Run(std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/mansion_doors.txt", out, err), 0) << err;
    std::istringstream lines(out);
    std::string first;
    std::getline(lines, first);
    const auto props = nlohmann::json::parse(first)["props"];
    // The refuges' doors: most of the house's doorways stand empty or hold a broken door.
    EXPECT_GE(props["doors"].size(), 6u);
    int open = 0;
    for (const auto& f : props["furniture"]) open += f["open"].get<bool>() ? 1 : 0;
    EXPECT_EQ(open, 1) << "only the study's drawer";
    EXPECT_EQ(props["safe"]["locked"], true);
    EXPECT_EQ(props["secretRoom"]["open"], false);
    EXPECT_EQ(props["basement"]["open"], false);
}

// From the menu, as a player starts: a bag lying in an open drawer is taken by tapping it,
// where every such tap used to meet the drawer's front and shut it again.
TEST_F(PropStepsTest, ABagIsTakenFromAnOpenDrawer) {
    const std::string script = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/mansion_drawer_bag.txt";
    int played = 0;
    for (uint64_t seed = 1; seed <= 12 && played == 0; ++seed) {
        std::string out, err;
        const int code = Run(script, out, err, seed, "");
        // The draw of the bags in play left this one out: another seed.
        if (code != 0 && err.find("no active object named 'study_drawer_bag'") != std::string::npos) continue;
        ASSERT_EQ(code, 0) << "seed " << seed << ": " << err;
        std::istringstream lines(out);
        std::string first;
        std::getline(lines, first);
        EXPECT_EQ(nlohmann::json::parse(first)["globalState"]["collectedBags"], 1);
        ++played;
    }
    EXPECT_EQ(played, 1) << "no seed kept the study drawer's bag in play";
}

TEST_F(PropStepsTest, AWrongExpectationFailsAtItsLine) {
    const auto script = data / "wrong.txt";
    std::ofstream(script) << "load Mansion\nframes 1\nexpect-open Doorway_study_1 yes\n";
    std::string out, err;
    EXPECT_NE(Run(script.string(), out, err), 0);
    EXPECT_NE(err.find("wrong.txt:3: expected 'Doorway_study_1' open but it is shut"), std::string::npos) << err;
    std::ofstream(script) << "load Mansion\nexpect-open Player yes\n";
    EXPECT_NE(Run(script.string(), out, err), 0);
    EXPECT_NE(err.find("'Player' is not a door or a piece of furniture that opens"), std::string::npos) << err;
}

}  // namespace
}  // namespace ocels
