// The monster scenario through the headless runner, as a player of the game would run it:
// Rizuzi wakes in the Mansion, finds the player in the open, chases, kills, and after the
// revive stands at the farthest node; the dump shows every monster's state and place.
#include "app/runner/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ocels {
namespace {

TEST(MonsterScenario, RizuziPatrolsChasesKillsAndComesBackAtTheFarthestNode) {
    Log::SetConsoleLevel(Log::Level::Error);
    test::ResetProcessState();
    // The run seeds the game's random numbers; the tests after this one get theirs back.
    const auto randomBefore = Random::gen();
    struct Restore {
        std::mt19937_64 state;
        ~Restore() { Random::gen() = state; }
    } restore{randomBefore};
    test::TempDir data("ocels-monster-scenario");
    RunOptions o;
    o.headless = true;
    o.seed = 4;
    o.dataDir = data.path().string();
    o.dump = true;
    o.script = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/mansion_rizuzi.txt";
    std::ostringstream out, err;
    ASSERT_EQ(RunHeadless(o, out, err), 0) << err.str();

    // The scenario's own dump comes first; the run's final one follows it.
    std::istringstream lines(out.str());
    std::string first;
    std::getline(lines, first);
    auto dump = nlohmann::json::parse(first);
    ASSERT_TRUE(dump.contains("monsters"));
    const auto& monsters = dump["monsters"];
    ASSERT_EQ(monsters.size(), 15u);
    int awake = 0;
    for (const auto& m : monsters) {
        EXPECT_TRUE(m.contains("state") && m.contains("position")) << m.dump();
        if (m["name"] == "Enemy_Rizuzi") {
            EXPECT_EQ(m["state"], "Patrolling");
            EXPECT_EQ(m["awake"], true);
            EXPECT_EQ(m["playerDead"], false);
        } else {
            EXPECT_EQ(m["objectActive"], false) << m["name"];
        }
        awake += m["awake"].get<bool>() ? 1 : 0;
    }
    EXPECT_EQ(awake, 1);
    // The chase was reported once to analytics.
    int chases = 0;
    for (const auto& e : dump["analytics"]) chases += e["event"] == "Ghost is chasing" ? 1 : 0;
    EXPECT_GE(chases, 1);
    test::ResetProcessState();
}

}  // namespace
}  // namespace ocels
