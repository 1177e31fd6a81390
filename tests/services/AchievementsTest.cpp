#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeGameServices.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "services/AchievementsInGame.h"
#include "services/AchievementsWin.h"
#include "tests/support/GameStateTest.h"

#include <algorithm>

namespace ocels {
namespace {

using Scores = std::vector<std::pair<std::string, std::int64_t>>;
using Ids = std::vector<std::string>;

class AchievementsTest : public test::GameStateTest {
protected:
    AchievementsTest() { services.account = "Tester"; }

    void StartLevel() {
        LoadScene([](Scene& s) { s.CreateObject("GameFlow").AddComponent<AchievementsInGame>(); }, "Mansion");
        Frames(1);
    }
    void ShowResults() {
        LoadScene([](Scene& s) { s.CreateObject("WinCanvas").AddComponent<AchievementsWin>(); }, "Win");
        Frames(1);
    }
    size_t Count(const std::string& id) const {
        return static_cast<size_t>(std::count(services.unlocked.begin(), services.unlocked.end(), id));
    }

    ScopedMemoryPrefs prefs;
    FakeGameServices services;
    ScopedEngineServices fakes{EngineServices::Installed().With(&services)};
};

TEST_F(AchievementsTest, PotionsCountTheirStartsOnlyAndAllFourKindsMakeTheSet) {
    StartLevel();
    // The cloak and bag vision are posted again as they wear off: not a second potion.
    MessageBus::Post(Messages::CLOAK_EFFECT, true);
    MessageBus::Post(Messages::CLOAK_EFFECT, false);
    MessageBus::Post(Messages::BAGS_VISION_EFFECT, true);
    MessageBus::Post(Messages::BAGS_VISION_EFFECT, false);
    MessageBus::Post(Messages::SPRINT_EFFECT, true);
    EXPECT_EQ(Count("ACHIEVEMENT_ALL_POTIONS"), 0u);
    MessageBus::Post(Messages::EXTRA_OCELS_EFFECT);
    EXPECT_EQ(Count("ACHIEVEMENT_ALL_POTIONS"), 1u);
    for (const char* id : {"ACHIEVEMENT_CLOAK_EFFECT", "ACHIEVEMENT_MONEY_BAGS_VISION", "ACHIEVEMENT_SPRINT_EFFECT",
                           "ACHIEVEMENT_EXTRA_OCELS"})
        EXPECT_EQ(Count(id), 1u) << id;
    auto* game = scene().FindObjectOfType<AchievementsInGame>();
    EXPECT_EQ(game->potionsCounter, 4);

    for (int i = 4; i < 50; ++i) MessageBus::Post(Messages::SPRINT_EFFECT, true);
    EXPECT_EQ(game->potionsCounter, 50);
    for (const char* id : {"ACHIEVEMENT_10_POTIONS", "ACHIEVEMENT_30_POTIONS", "ACHIEVEMENT_50_POTIONS"})
        EXPECT_EQ(Count(id), 1u) << id;
}

TEST_F(AchievementsTest, DeathsFragmentsAndTheDogCountAsThePlayerWouldExpect) {
    PlayerPrefs::SetInt("Persistent", 80);
    StartLevel();
    MessageBus::Post(Messages::DEATH);  // 90
    EXPECT_EQ(Count("ACHIEVEMENT_PERSISTENT"), 0u);
    MessageBus::Post(Messages::DEATH);  // the tenth death: 100
    MessageBus::Post(Messages::DEATH);  // the eleventh stays at 100 and reports again
    EXPECT_EQ(PlayerPrefs::GetInt("Persistent"), 100);
    EXPECT_EQ(Count("ACHIEVEMENT_PERSISTENT"), 2u);

    for (int i = 0; i < 22; ++i) MessageBus::Post(Messages::MAP_FRAGMENT_DISCOVERED);
    EXPECT_EQ(Count("ACHIEVEMENT_EXPLORER"), 0u);
    MessageBus::Post(Messages::MAP_FRAGMENT_DISCOVERED);
    MessageBus::Post(Messages::MAP_FRAGMENT_DISCOVERED);
    EXPECT_EQ(Count("ACHIEVEMENT_EXPLORER"), 1u);

    MessageBus::Post(Messages::MEAT_CONSUMED);
    MessageBus::Post(Messages::MEAT_CONSUMED);
    EXPECT_EQ(Count("ACHIEVEMENT_GOOD_BOY"), 1u);
    MessageBus::Post(Messages::CHASE, false);
    EXPECT_TRUE(GlobalState::wasChased) << "any chase message marks the game as chased";
}

TEST_F(AchievementsTest, ASandboxGameReportsNothingInGameOrOnTheResults) {
    GlobalState::enemy = Enemy::Sandbox;
    StartLevel();
    for (auto m : {Messages::EXTRA_OCELS_EFFECT, Messages::DEATH, Messages::ALL_OCELS_COLLECTED, Messages::MEAT_CONSUMED,
                   Messages::PORTRAITS_MINIGAME_SOLVED, Messages::ACHIEVEMENT_SO_CLOSE})
        MessageBus::Post(m);
    GlobalState::gameTime = 100.0f;
    ShowResults();
    EXPECT_TRUE(services.unlocked.empty());
    EXPECT_TRUE(services.scores.empty());
}

TEST_F(AchievementsTest, TheResultsReportTheBoardAndAchievementsOfTheGameJustWon) {
    struct Case {
        const char* what;
        Level2 level;
        Difficulty difficulty;
        Enemy enemy;
        Mode mode;
        float time;
        bool ocelUsed, chased;
        int multiplier;
        Scores scores;
        Ids unlocked;
    } cases[] = {
        {"a game too short for a time", Level2::Mansion, Difficulty::Normal, Enemy::Rizuzi, Mode::STANDARD, 9.5f, true,
         true, 1, {}, {"ACHIEVEMENT_NORMAL"}},
        {"just under ten minutes", Level2::Mansion, Difficulty::Casual, Enemy::Rizuzi, Mode::STANDARD, 599.9f, true, true,
         1, {{"LEADERBOARD_BEST_TIME_NEWBIE", 599000}}, {"ACHIEVEMENT_FAST", "ACHIEVEMENT_NEWBIE"}},
        {"ten minutes", Level2::Mansion, Difficulty::Casual, Enemy::Rizuzi, Mode::STANDARD, 600.0f, true, true, 1,
         {{"LEADERBOARD_BEST_TIME_NEWBIE", 600000}}, {"ACHIEVEMENT_NEWBIE"}},
        {"the School at Hard counts as another level", Level2::School, Difficulty::Hard, Enemy::Charlie,
         Mode::STANDARD, 700.0f, false, false, 1, {{"LEADERBOARD_BEST_TIME_HARD_HOSPITAL", 700000}},
         {"ACHIEVEMENT_WITHOUTOCELS", "ACHIEVEMENT_SHHH", "ACHIEVEMENT_HARD_HOSPITAL"}},
        {"two monsters submit twice", Level2::Mansion, Difficulty::Easy, Enemy::Double, Mode::STANDARD, 620.5f, true,
         true, 1, {{"LEADERBOARD_DOUBLE_ENEMY_MANSION_EASY", 620000}, {"LEADERBOARD_BEST_TIME_EASY", 620000}},
         {"ACHIEVEMENT_DOUBLE_ENEMY", "ACHIEVEMENT_EASY"}},
        {"Endless scores its bags and stops", Level2::FOREST, Difficulty::Nightmare, Enemy::Dog, Mode::ENDLESS, 800.0f,
         false, true, 1, {{"LEADERBOARD_ENDLESS", 17}}, {}},
        {"a Halloween multiplier of 5", Level2::Mansion, Difficulty::Hard, Enemy::Rizuzi, Mode::HALLOWEEN, 650.0f, true,
         true, 5, {{"LEADERBOARD_BEST_TIME_HARD", 650000}},
         {"ACHIEVEMENT_HARD", "HALLOWEEN_MULTIPLIERS_1", "HALLOWEEN_MULTIPLIERS_5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        services.unlocked.clear();
        services.scores.clear();
        GlobalState::level2 = c.level;
        GlobalState::difficulty = c.difficulty;
        GlobalState::enemy = c.enemy;
        GlobalState::mode = c.mode;
        GlobalState::gameTime = c.time;
        GlobalState::ocelUsed = c.ocelUsed;
        GlobalState::wasChased = c.chased;
        GlobalState::coinMultiplier = c.multiplier;
        GlobalState::collectedBags = 17;
        ShowResults();
        EXPECT_EQ(services.scores, c.scores);
        EXPECT_EQ(services.unlocked, c.unlocked);
    }
}

TEST_F(AchievementsTest, SignedOutReportsAreDroppedAndStartASilentSignIn) {
    services.account.reset();
    services.silentWorks = false;
    GlobalState::gameTime = 100.0f;
    ShowResults();
    EXPECT_TRUE(services.unlocked.empty());
    EXPECT_TRUE(services.scores.empty());
    EXPECT_GE(services.silentSignIns, 1);
    EXPECT_EQ(services.interactiveSignIns, 0) << "a report never asks the player";
}

}  // namespace
}  // namespace ocels
