// Every level file of the game is played the way a player reaches it: chosen in the menu
// (the Prison as the consent screen sends a new player there), through the transit screen,
// into its scene, with its monster woken.
#include "app/runner/GameBoot.h"
#include "app/runner/GameStart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/level/LevelParser.h"
#include "menus/PostGameAd.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "rules/EnumNames.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace ocels {
namespace {

namespace fs = std::filesystem;

class LevelRoadTest : public test::ProcessStateTest {};

TEST_F(LevelRoadTest, EveryLevelOpensFromTheMenuThroughTheTransitScreen) {
    Log::SetConsoleLevel(Log::Level::Error);
    int levels = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(OCELS_SOURCE_DIR) / "levels")) {
        if (entry.path().extension() != ".level") continue;
        const std::string name = LevelParser::ReadLevelName(entry.path().string()).value_or("");
        auto level = ParseEnum<Level>(name);
        // The tests' own room has no place in the game; the scene "School" is reached by
        // loading it, never from the menu.
        if (!level || *level == Level::School) continue;
        SCOPED_TRACE(name);
        ++levels;
        test::ResetProcessState();
        PostGameAd::ResetFlagsForTests();
        test::TempDir data("ocels-level-road");
        Engine engine;
        GameBoot boot({data.path().string(), 1, true});
        std::set<std::string> passed;
        auto run = [&](int n) {
            for (int i = 0; i < n; ++i) {
                engine.Step(1.0f / 60.0f);
                passed.insert(engine.activeSceneName());
            }
        };
        auto choose = [&] {
            GlobalState::level = *level;
            GlobalState::enemy = Enemy::Charlie;
        };
        const auto error = StartGame(engine, choose, run);
        ASSERT_FALSE(error) << *error;
        EXPECT_EQ(engine.activeSceneName(), name);
        EXPECT_TRUE(passed.count("PostGameAd"));
        run(30);
        // Charlie was chosen; the Prison's game is always Rizuzi's.
        EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
        ASSERT_NE(monster, nullptr);
        EXPECT_EQ(monster->gameObject().name, *level == Level::Prison ? "Enemy_Rizuzi" : "Enemy_Charlie");
    }
    test::ResetProcessState();
    EXPECT_GE(levels, 2);
}

}  // namespace
}  // namespace ocels
