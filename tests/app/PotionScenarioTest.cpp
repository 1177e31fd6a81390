// The potion scenario through the headless runner, started as a player starts a game:
// every kind and pair of kinds in the Mansion runs its effect, and the dumps taken while
// the drunk, cloak and bag-sight effects run show what each does to the game.
#include "tests/app/ScenarioDumps.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace ocels {
namespace {

bool Has(const nlohmann::json& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

TEST(PotionScenario, EveryKindAndPairRunsItsEffectInARealGame) {
    std::vector<nlohmann::json> dumps;
    for (const auto& d : test::RunScenarioDumps("mansion_potions.txt", 3)) dumps.push_back(d["potions"]);
    ASSERT_GE(dumps.size(), 5u);

    const auto& speed = dumps[0];
    EXPECT_EQ(speed["effect"], "SprintEffect");
    EXPECT_EQ(speed["player"]["Run"], true) << speed.dump();

    const auto& drunk = dumps[1];
    EXPECT_EQ(drunk["effect"], "DrunkEffect");
    EXPECT_EQ(drunk["player"]["Drunk"], true);
    EXPECT_TRUE(Has(drunk["icons"], "DrunkIcon")) << drunk.dump();
    EXPECT_NE(drunk["countdown"], "");

    const auto& cloak = dumps[2];
    EXPECT_EQ(cloak["effect"], "CloakEffect");
    EXPECT_EQ(cloak["player"]["Drunk"], false);
    EXPECT_TRUE(Has(cloak["cloakedFrom"], "Enemy_Rizuzi")) << cloak.dump();
    EXPECT_TRUE(Has(cloak["icons"], "CloakIcon"));
    EXPECT_NEAR(cloak["falloffColor"][2].get<float>(), 0.3f, 1e-3f);

    const auto& bags = dumps[3];
    EXPECT_EQ(bags["effect"], "MoneyBagsVisionEffect");
    EXPECT_EQ(bags["bagsCamera"], true);
    EXPECT_TRUE(Has(bags["icons"], "MoneyBagsIcon"));
    EXPECT_TRUE(bags["cloakedFrom"].empty());

    const auto& last = dumps[4];
    EXPECT_EQ(last["effect"], "none");
    EXPECT_TRUE(last["icons"].empty());
    EXPECT_EQ(last["bagsCamera"], false);
    EXPECT_NEAR(last["falloffFactor"].get<float>(), 0.12f, 1e-4f) << "the dark is the level's own again";
}

}  // namespace
}  // namespace ocels
