// The store, the choices and the records through the headless runner, as a player reaches
// them: coins buy a level and a monster, gems from a video buy a character, and skulls are
// recorded only when a win brings them home. Each scenario checks itself step by step; the
// dumps show what the save files hold afterwards.
#include "tests/app/ScenarioDumps.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace ocels {
namespace {

std::vector<nlohmann::json> RunScenario(const std::string& name) { return test::RunScenarioDumps(name, 7); }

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
    EXPECT_EQ(d["preferences"]["protected"]["COINS"], 150) << "700 and the day's streak, less 300 and 300";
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

namespace ocels {
namespace {

TEST(StoreScenario, ThirdPersonViewPutsTheCameraBehindAndAboveTheBody) {
    auto dumps = RunScenario("third_person.txt");
    ASSERT_EQ(dumps.size(), 2u);
    auto place = [](const nlohmann::json& d, const char* name) {
        for (const auto& o : d["objects"])
            if (o["name"] == name) return glm::vec3(o["position"][0], o["position"][1], o["position"][2]);
        ADD_FAILURE() << "no " << name << " in the dump";
        return glm::vec3(0.0f);
    };
    EXPECT_EQ(dumps[0]["globalState"]["mkmkmkmkm"], "tps");
    EXPECT_EQ(dumps[0]["saves"]["choice"][0], 2);
    // Facing north, then east: the camera is south, then west of the body, and above it.
    const glm::vec3 body0 = place(dumps[0], "PlayerBody"), cam0 = place(dumps[0], "ThirdPersonCamera");
    EXPECT_LT(cam0.z, body0.z - 1.0f);
    EXPECT_NEAR(cam0.x, body0.x, 0.1f);
    EXPECT_GT(cam0.y, body0.y + 1.5f);
    const glm::vec3 body1 = place(dumps[1], "PlayerBody"), cam1 = place(dumps[1], "ThirdPersonCamera");
    EXPECT_LT(cam1.x, body1.x - 1.0f);
    EXPECT_NEAR(cam1.z, body1.z, 0.1f);
}

}  // namespace
}  // namespace ocels
