// The results scene "Win": what it pays, the best times under the Mansion keys, the
// Endless score, the lines it shows, the monster's picture, the summary and its buttons.
#include "economy/ProgressBar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "game/Score.h"
#include "game/ScoreDetails.h"
#include "tests/game/GameTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Sets up a finished game in the GlobalState statics and the two preference stores, builds the
// "Win" scene and compares what Score made of them. LoadWin is the step every scene test goes
// through, so inputs have to be in place before it runs. Results come back by several routes:
// Score's own fields, the texts and active flags of named scene objects, the stored preferences
// and the recorded analytics events. Stores and globals survive a reload within one test, which
// lets a second LoadWin act as the next result of the same day.
class ResultsTest : public test::GameTest {
protected:
    // Builds a new scene on each call, so use the returned Score only until the next LoadWin.
    Score& LoadWin() {
        LoadScene(GameScenes::BuildWin, "Win");
        Frames(1);
        return *scene().FindObjectOfType<Score>();
    }
    // Finds inactive objects too, so a text on a hidden panel can be read. The object must exist
    // and carry a Text, because neither lookup is checked.
    std::string TextOf(const char* object) { return scene().FindIncludingInactive(object)->GetComponent<Text>()->text; }
    // Asks for activity in the hierarchy: an object whose own flag is on still counts as hidden
    // when its parent panel is off.
    bool Active(const char* object) { return scene().FindIncludingInactive(object)->activeInHierarchy(); }
    int Coins() { return SecurePrefs::GetInt("COINS", 0); }
};

// The base is doubled for the day's first win and paid plainly after that: 20 gives 40, then 20.
// Sandbox gets half its base both times, 12 giving 6 and 6. Endless pays one coin for two bags,
// rounded down, so 9 bags give 4 and a single bag gives nothing.
TEST_F(ResultsTest, PaysByModeAndMonsterWithTheDaysFirstWin) {
    struct Case {
        const char* what;
        Enemy enemy;
        Mode mode;
        Difficulty difficulty;
        int bags, multiplier;
        // Already includes the coin multiplier: the Halloween row has 20 * 3 = 60.
        int base;
        int first, second;  // earned by the first and by a second result of the day
    } cases[] = {
        {"standard normal", Enemy::Rizuzi, Mode::STANDARD, Difficulty::Normal, 0, 1, 20, 40, 20},
        {"sandbox easy", Enemy::Sandbox, Mode::STANDARD, Difficulty::Easy, 0, 1, 12, 6, 6},
        {"endless 9 bags", Enemy::Charlie, Mode::ENDLESS, Difficulty::Hard, 9, 1, 4, 8, 4},
        {"endless 1 bag", Enemy::Rizuzi, Mode::ENDLESS, Difficulty::Normal, 1, 1, 0, 0, 0},
        {"halloween normal x3", Enemy::Dog, Mode::HALLOWEEN, Difficulty::Normal, 0, 3, 60, 120, 60},
        {"a monster without speeds", Enemy::Witch, Mode::PIXEL, Difficulty::Casual, 0, 1, 6, 12, 6},
    };
    // Both stores are wiped for each case, otherwise the win day saved by one row would take the
    // first-win bonus from the next.
    for (const auto& c : cases) {
        test::ResetProcessState();
        prefs.plain.DeleteAll();
        prefs.secure.DeleteAll();
        GlobalState::enemy = c.enemy;
        GlobalState::mode = c.mode;
        GlobalState::difficulty = c.difficulty;
        GlobalState::collectedBags = c.bags;
        GlobalState::coinMultiplier = c.multiplier;
        GlobalState::gameTime = 300.0f;
        SecurePrefs::SetInt("COINS", 100);

        Score& first = LoadWin();
        EXPECT_EQ(first.baseCoins, c.base) << c.what;
        EXPECT_EQ(first.earnedCoins, c.first) << c.what;
        const bool paid = c.base > 0;
        // An unpaid result leaves the field at 0 although 100 coins are stored; the check on
        // Coins() below shows that the stored balance is untouched.
        EXPECT_EQ(first.coinBalance, paid ? 100 + c.first : 0) << c.what;
        // Sandbox games and unpaid results must not use up the daily bonus, so no win day may be
        // written for them.
        if (c.enemy == Enemy::Sandbox || !paid) {
            EXPECT_EQ(first.dayMultiplier, 1) << c.what;
            EXPECT_FALSE(PlayerPrefs::HasKey("LAST_WIN_DAY")) << "the day's bonus is still there: " << c.what;
        } else {
            EXPECT_EQ(first.dayMultiplier, 2) << c.what;
        }
        // The count-up ends on what was earned.
        Seconds(2.0f);
        EXPECT_EQ(TextOf("CoinsCounter"), std::to_string(c.first)) << c.what;
        EXPECT_FALSE(Active("DoubleYourScore"));

        // Nothing is reset here, so this is a later win on the same day. In the first row the
        // balance goes 100 + 40 + 20 = 160.
        Score& second = LoadWin();
        EXPECT_EQ(second.earnedCoins, c.second) << c.what;
        EXPECT_EQ(Coins(), 100 + c.first + c.second) << c.what;
        // One event for each paid result, counted over both loads; the clear below keeps the count
        // to a single case.
        EXPECT_EQ(analytics.Count("Coins"), paid ? 2u : 0u) << c.what;
        analytics.Clear();
    }
}

TEST_F(ResultsTest, BestTimesOfEveryLevelGoUnderTheMansionKeys) {
    GlobalState::level = Level::Hospital;
    GlobalState::level2 = Level2::Hospital;
    GlobalState::difficulty = Difficulty::Hard;
    GlobalState::enemy = Enemy::Charlie;
    GlobalState::gameTime = 425.9f;
    GlobalState::ocelUsed = true;
    Score& score = LoadWin();
    // Loading the results turns level back to Mansion but leaves level2 alone. That is why a
    // Hospital game is recorded under a MANSION key and shown on the Mansion background.
    EXPECT_EQ(GlobalState::level, Level::Mansion);
    EXPECT_EQ(GlobalState::level2, Level2::Hospital);
    EXPECT_FALSE(PlayerPrefs::HasKey("HOSPITAL_HARD_TIME"));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MANSION_HARD_TIME", 0.0f), 425.9f);
    EXPECT_FLOAT_EQ(score.bestTime, 425.9f);
    // The fraction is dropped for display: 425.9 s is 7 * 60 + 5, while the stored record keeps
    // the full value.
    EXPECT_EQ(TextOf("CurrentTime"), L("YouEscapedIn") + " 07:05");
    EXPECT_EQ(TextOf("BestTime"), L("YouEscapedInBestTime") + " 07:05");
    EXPECT_TRUE(Active("NormalPanel"));
    EXPECT_FALSE(Active("EndlessPanel"));
    EXPECT_TRUE(Active("MansionBackground"));
    EXPECT_FALSE(Active("HospitalBackground"));

    const auto* finished = analytics.Last("Level finished");
    ASSERT_NE(finished, nullptr);
    const std::vector<std::string> keys = finished->Keys();
    // Guards the iterator range below, which needs seven keys. Their order is checked too, and
    // further keys may follow them.
    ASSERT_GE(keys.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 7),
              (std::vector<std::string>{"Reason", "Enemy", "Level", "Difficulty", "Mode", "Game duration", "Ocels used"}));
    EXPECT_EQ(finished->Param("Reason"), AnalyticsValue(std::string("Win")));
    EXPECT_EQ(finished->Param("Enemy"), AnalyticsValue(std::string("Charlie")));
    EXPECT_EQ(finished->Param("Level"), AnalyticsValue(std::string("Mansion")));
    EXPECT_EQ(finished->Param("Difficulty"), AnalyticsValue(std::string("Hard")));
    EXPECT_EQ(finished->Param("Mode"), AnalyticsValue(std::string("STANDARD")));
    EXPECT_EQ(finished->Param("Game duration"), AnalyticsValue(425));
    EXPECT_EQ(finished->Param("Ocels used"), AnalyticsValue(true));

    // A slower escape keeps the record; a faster one replaces it.
    GlobalState::gameTime = 500.0f;
    // 500 s is 8 * 60 + 20. It is slower than 425.9 s, so only the current time changes.
    LoadWin();
    EXPECT_EQ(TextOf("CurrentTime"), L("YouEscapedIn") + " 08:20");
    EXPECT_EQ(TextOf("BestTime"), L("YouEscapedInBestTime") + " 07:05");
    GlobalState::gameTime = 61.0f;
    LoadWin();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MANSION_HARD_TIME", 0.0f), 61.0f);

    // The Sandbox monster keeps records of its own.
    GlobalState::enemy = Enemy::Sandbox;
    // No Easy time has been stored in this test yet, so the missing plain key below proves that
    // the Sandbox record went to its own key.
    GlobalState::difficulty = Difficulty::Easy;
    GlobalState::gameTime = 99.0f;
    LoadWin();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MANSION_EASY_TIME_SANDBOX", 0.0f), 99.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("MANSION_EASY_TIME"));
}

TEST_F(ResultsTest, TheEndlessPanelShowsTheScoreAndRaisesTheBest) {
    GlobalState::mode = Mode::ENDLESS;
    GlobalState::collectedBags = 25;
    // A stored best above the 25 bags just collected: the first load must keep 30, and the 35 bags
    // of the second must replace it.
    PlayerPrefs::SetInt("ENDLESS_BEST_SCORE", 30);
    Score& score = LoadWin();
    EXPECT_TRUE(Active("EndlessPanel"));
    EXPECT_FALSE(Active("NormalPanel"));
    EXPECT_EQ(TextOf("EndlessScore"), L("YourScore") + ": 25 " + L("MoneyBags"));
    EXPECT_EQ(TextOf("EndlessBestScore"), L("YourBestScore") + ": 30 " + L("MoneyBags"));
    EXPECT_EQ(PlayerPrefs::GetInt("ENDLESS_BEST_SCORE", 0), 30);
    EXPECT_EQ(score.earnedCoins, 24) << "12, doubled by the day's first win";
    EXPECT_FALSE(PlayerPrefs::HasKey("MANSION_NORMAL_TIME")) << "no best time in Endless";

    GlobalState::collectedBags = 35;
    LoadWin();
    EXPECT_EQ(PlayerPrefs::GetInt("ENDLESS_BEST_SCORE", 0), 35);
    EXPECT_EQ(TextOf("EndlessBestScore"), L("YourBestScore") + ": 35 " + L("MoneyBags"));
}

// Times are cut to whole seconds, yet 59.9996 gives 01:00, so a value a hair below the next second
// counts as that second. Hours are dropped rather than carried into the minutes: 3725 s is 1 h 2
// min 5 s and shows 02:05, and 9999 s shows 46:39.
TEST_F(ResultsTest, FormatTimeShowsMinutesAndSecondsWithoutHours) {
    struct Case {
        float seconds;
        const char* text;
    } cases[] = {
        {0.0f, "00:00"},    {59.4f, "00:59"},   {59.9996f, "01:00"}, {425.9f, "07:05"},
        {3599.0f, "59:59"}, {3725.0f, "02:05"}, {9999.0f, "46:39"},
    };
    for (const auto& c : cases) EXPECT_EQ(Score::FormatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(ResultsTest, ThePictureIsTheMonsterJustPlayed) {
    struct Case {
        Enemy enemy;
        const char* shown;
        std::vector<const char*> hidden;
    } cases[] = {
        {Enemy::Charlie, "Picture_Charlie", {"Picture_Dog", "Picture_Rizuzi"}},
        {Enemy::Dog, "Picture_Dog", {"Picture_Charlie"}},
        {Enemy::Rizuzi, "Picture_Rizuzi", {"Picture_Dog", "Picture_Charlie"}},
        {Enemy::Witch, "Picture_Witch", {"Picture_Dog", "Picture_Charlie", "Picture_Rizuzi"}},
        {Enemy::Doctor, "Picture_Doctor", {"Picture_Dog", "Picture_Charlie"}},
    };
    for (const auto& c : cases) {
        GlobalState::enemy = c.enemy;
        // The picture is chosen before the scene is built, and the choice has to outlast the load.
        // Running the cases in a row also shows that the previous monster's picture goes away.
        Score::SetPictureFor(c.enemy);
        LoadWin();
        EXPECT_TRUE(Active(c.shown)) << ToString(c.enemy);
        for (const char* h : c.hidden) EXPECT_FALSE(Active(h)) << ToString(c.enemy) << " " << h;
    }
    // The custom monster has no picture of its own: the last one stays chosen.
    Score::SetPictureFor(Enemy::Rizuzi);
    Score::SetPictureFor(Enemy::Custom);
    EXPECT_EQ(Score::ffenemy, 11);
    EXPECT_EQ(Score::PictureIndex(Enemy::Witch), 1);
    EXPECT_EQ(Score::PictureIndex(Enemy::Doctor), 17);
}

TEST_F(ResultsTest, TheSummaryNamesModeDifficultyAndLevel) {
    struct Case {
        Mode mode;
        Enemy enemy;
        Level2 level2;
        std::string summary;
        std::string levelName;
    } cases[] = {
        {Mode::STANDARD, Enemy::Double, Level2::FOREST,
         L("Location") + ":\n" + L("Mode") + ":" + L("Standard") + "\n" + L("DifficultyLevel") + ":" +
             L("DifficultyHard") + "\n" + L("DoubleEnemyModeName"),
         "Graveyard"},
        {Mode::ENDLESS, Enemy::Rizuzi, Level2::Hospital, L("Location") + ":\n" + L("Mode") + ":" + L("Endless"),
         "Hospital v2"},
        {Mode::HALLOWEEN, Enemy::Dog, Level2::oldcity, L("Location") + ":\n" + L("Mode") + ":" + L("trickOrTreat"),
         "Old City"},
        {Mode::PIXEL, Enemy::Dog, Level2::Prison,
         L("Location") + ":\n" + L("Mode") + ":" + L("PixelMode") + "\n" + L("DifficultyLevel") + ":" +
             L("DifficultyHard"),
         ""},  // the Prison's name line stays as the scene has it
    };
    // Difficulty is Hard in every case, so its absence from the Endless and Halloween summaries
    // comes from the mode. The Double enemy adds a line of its own.
    for (const auto& c : cases) {
        GlobalState::difficulty = Difficulty::Hard;
        GlobalState::mode = c.mode;
        GlobalState::enemy = c.enemy;
        GlobalState::level2 = c.level2;
        LoadWin();
        Frames(1);
        EXPECT_EQ(TextOf("Details"), c.summary) << ToString(c.mode);
        EXPECT_EQ(TextOf("LevelName"), c.levelName) << ToString(c.level2);
    }
}

TEST_F(ResultsTest, TheButtonsLeaveForTheMenuTheNextGameOrTheStore) {
    struct Case {
        const char* button;
        const char* next;
        bool toStore;
    } cases[] = {{"MenuButton", "MenuLoader", false}, {"PlayAgainButton", "Loading", false},
                 {"StoreButton", "MenuLoader", true}};
    for (const auto& c : cases) {
        // The menu and store buttons lead to the same scene and differ only in this flag, so it is
        // cleared before each click.
        GlobalState::goToStore = false;
        LoadWin();
        scene().Find(c.button)->GetComponent<Button>()->Click();
        Frames(1);
        EXPECT_EQ(engine.activeSceneName(), c.next) << c.button;
        EXPECT_EQ(GlobalState::goToStore, c.toStore) << c.button;
    }
}

}  // namespace
}  // namespace ocels
