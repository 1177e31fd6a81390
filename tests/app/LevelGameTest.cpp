// The levels besides the Mansion as a player gets to them: the carousel's levels are opened
// from the menu through the transit screen, the School by loading its scene (which keeps its
// own count of bags to find); the bot wins a Casual game on each without a monster, and
// finishes a Normal one on the School.
#include "app/runner/Autoplay.h"
#include "app/runner/GameBoot.h"
#include "app/runner/GameStart.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/MoneyBagsManager.h"
#include "menus/PostGameAd.h"
#include "rules/EnumNames.h"
#include "rules/GlobalState.h"
#include "tests/app/FreshRunTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace ocels {
namespace {

class LevelGameTest : public test::FreshRunTest<::testing::TestWithParam<const char*>> {
protected:

    // Starts a game on this level through the menu, noting every scene on the way.
    std::optional<std::string> Start(Difficulty difficulty, Enemy monster) {
        auto choose = [&] {
            GlobalState::level = *ParseEnum<Level>(GetParam());
            GlobalState::level2 = static_cast<Level2>(GlobalState::level);
            GlobalState::difficulty = difficulty;
            GlobalState::enemy = monster;
        };
        auto run = [&](int n) {
            for (int i = 0; i < n; ++i) {
                engine.Step(1.0f / 60.0f);
                road.insert(engine.activeSceneName());
            }
        };
        return StartGame(engine, choose, run);
    }

    // One whole game by the bot on this level.
    AutoplayReport Play(Difficulty difficulty, Enemy monster) {
        Autoplay::Options options;
        options.seed = 3;
        return Autoplay::Play(engine, options, [&] {
            GlobalState::level = *ParseEnum<Level>(GetParam());
            GlobalState::level2 = static_cast<Level2>(GlobalState::level);
            GlobalState::difficulty = difficulty;
            GlobalState::enemy = monster;
        });
    }

    test::TempDir data{"ocels-level-road"};
    Engine engine;
    GameBoot boot{{data.path().string(), 1, true}};
    std::set<std::string> road;
};

bool OnTheCarousel(const std::string& level) { return level != "School"; }

TEST_P(LevelGameTest, OpensThroughItsLoadingScreen) {
    const auto error = Start(Difficulty::Hard, Enemy::Rizuzi);
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(engine.activeSceneName(), GetParam());
    EXPECT_TRUE(road.count(OnTheCarousel(GetParam()) ? "PostGameAd" : "Loading"));
    // The School keeps the count its level file presets on every difficulty but Easy.
    auto* bags = engine.activeScene()->FindObjectOfType<MoneyBagsManager>();
    ASSERT_NE(bags, nullptr);
    const auto rules = MoneyBagsManager::RulesForScene(GetParam(), Difficulty::Hard);
    ASSERT_TRUE(rules);
    EXPECT_EQ(bags->bagsToCollect, rules->bagsToCollect.value_or(20));
}

TEST_P(LevelGameTest, TheBotWinsACasualGameWithoutAMonster) {
    const AutoplayReport report = Play(Difficulty::Casual, Enemy::Sandbox);
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_EQ(report.outcome, "won") << "in " << report.scene;
}

// The School is reached by its scene alone: a whole Normal game there ends, won or lost.
class SchoolGameTest : public LevelGameTest {};

TEST_P(SchoolGameTest, TheBotFinishesANormalGame) {
    const AutoplayReport report = Play(Difficulty::Normal, Enemy::Rizuzi);
    ASSERT_TRUE(report.error.empty()) << report.error;
    EXPECT_TRUE(report.outcome == "won" || report.outcome == "died") << report.outcome << " in " << report.scene;
    EXPECT_GE(report.bags, 3);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelGameTest,
                         ::testing::Values("School", "Schoolv2", "Factory", "garge", "MonsterCastle", "FOREST",
                                           "DesertedForest", "OldVillage", "SkullsVillage", "MilitaryDistrict",
                                           "oldcity"),
                         [](const auto& info) { return std::string(info.param); });

INSTANTIATE_TEST_SUITE_P(School, SchoolGameTest, ::testing::Values("School"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace ocels
