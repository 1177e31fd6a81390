// The store, the choices and the records through the headless runner, as a player reaches
// them: coins buy a level and a monster, gems from a video buy a character, and skulls are
// recorded only when a win brings them home. Each scenario checks itself step by step; the
// dumps show what the save files hold afterwards.
#include "app/runner/HeadlessApp.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rules/GlobalState.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ocels {
namespace {

// Runs a scenario of tests/app/scenarios in a fresh data folder; the dumps it printed.
std::vector<nlohmann::json> RunScenario(const std::string& name) {
    Log::SetConsoleLevel(Log::Level::Error);
    GlobalState::ResetForTests();
    struct Restore {
        std::mt19937_64 state = Random::gen();
        ~Restore() { Random::gen() = state; }
    } restore;
    test::TempDir data("ocels-store-scenario");
    RunOptions o;
    o.headless = true;
    o.seed = 7;
    o.dataDir = data.path().string();
    o.script = std::string(OCELS_SOURCE_DIR) + "/tests/app/scenarios/" + name;
    std::ostringstream out, err;
    EXPECT_EQ(RunHeadless(o, out, err), 0) << err.str();
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{') dumps.push_back(nlohmann::json::parse(line));
    GlobalState::ResetForTests();
    return dumps;
}

TEST(StoreScenario, CoinsBuyALevelAndAMonsterAndTheMonsterIsPlayed) {
    auto dumps = RunScenario("store_buy_and_play.txt");
    ASSERT_FALSE(dumps.empty());
    const auto& d = dumps.front();
    EXPECT_EQ(d["scene"], "Mansion");
    EXPECT_EQ(d["globalState"]["level2"], "Mansion");
    const auto& owned = d["saves"]["owned"];
    ASSERT_TRUE(owned.is_array());
    EXPECT_EQ(owned.size(), 48u);
    EXPECT_TRUE(owned[0].get<bool>() && owned[3].get<bool>());
    EXPECT_EQ(d["preferences"]["protected"]["COINS"], 100);
}

TEST(StoreScenario, GemsFromAVideoBuyACharacter) {
    auto dumps = RunScenario("gems_buy_character.txt");
    ASSERT_FALSE(dumps.empty());
    const auto& d = dumps.front();
    EXPECT_EQ(d["globalState"]["chchchc"], "BusinessMan");
    EXPECT_EQ(d["saves"]["gems"], 0);
    EXPECT_TRUE(d["saves"]["owned"][28].get<bool>());
    // First person, the business man, one gem video left today.
    EXPECT_EQ(d["saves"]["choice"], (std::vector<int>{1, 3, 1}));
}

TEST(StoreScenario, SkullsCountOnlyWhenAWinBringsThemHome) {
    auto dumps = RunScenario("skulls_win.txt");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["saves"]["rizuziSkulls"].is_null());
    EXPECT_TRUE(dumps[0]["saves"]["charlieSkulls"].is_null());
    EXPECT_EQ(dumps[1]["scene"], "Win");
    EXPECT_EQ(dumps[1]["saves"]["rizuziSkulls"], std::vector<int>{1});
    EXPECT_EQ(dumps[1]["saves"]["charlieSkulls"], std::vector<int>{1});
    // Casual on the Mansion: slot 0 of the best times.
    const auto& best = dumps[1]["saves"]["bestTimes"];
    ASSERT_EQ(best.size(), 75u);
    EXPECT_LT(best[0].get<float>(), 90000.0f);
    EXPECT_EQ(best[1].get<float>(), 90000.0f);
    int shown = 0, skulls = 0;
    for (const auto& o : dumps[2]["objects"])
        if (o["name"].get<std::string>().rfind("Skull", 0) == 0 && o["name"] != "Skulls" && o["name"] != "SkullHud") {
            ++skulls;
            shown += o["active"].get<bool>() ? 1 : 0;
        }
    EXPECT_EQ(skulls, 4);
    EXPECT_EQ(shown, 0);
}

}  // namespace
}  // namespace ocels
