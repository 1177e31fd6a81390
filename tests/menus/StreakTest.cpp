// The daily streak's cases that the month-long scenario does not meet: an older install's
// day-of-the-year key, a stored day that no longer reads as a date, the blinking icon.
#include "economy/StreakManager.h"
#include "engine/core/Widgets.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "tests/menus/MenusTest.h"

namespace ocels {
namespace {

// These tests open the Menu scene at a fixed moment, with a fake network, and read the daily
// streak through its effects: the stored preferences, the coin balance and the menu's widgets.
// Each test plants the saved state first, because opening the menu is what counts the day and pays
// the reward. Opening it again within a test is a second visit on the same day, as the clock does
// not move on to another date.
class StreakTest : public test::MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        PlayerPrefs::DeleteKey("LAST_TIME_PLAY");  // the first visit ever
        Clock::SetFixed(1772366400);                // 1 March 2026, noon UTC: day 60 of the year
    }
    void OpenMenu() {
        engine.LoadSceneNow("Menu");
        Frames(1);
    }
    int Coins() { return SecurePrefs::GetInt("COINS", 0); }
    StreakManager& Streak() { return Find<StreakManager>(); }
    FakeNetwork network;
    // Declared after the network so that it is destroyed first: the installed services hold a
    // pointer to that fake.
    ScopedEngineServices fakes{EngineServices::Installed().With(&network)};
};

TEST_F(StreakTest, AnOlderInstallsDayOfTheYearCountsAsTheLastStreakDay) {
    struct Case {
        int lastLaunchDay;
        int streak;
    } cases[] = {{59, 5}, {60, 4}, {40, 1}};  // yesterday, today, long ago
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastLaunchDay);
        // Both stores are wiped because the pass before left its new date and coins behind, and a
        // leftover LAST_TIME_PLAY would stand beside the older key under test.
        PlayerPrefs::DeleteAll();
        SecurePrefs::DeleteAll();
        PlayerPrefs::SetInt("STREAK", 4);
        PlayerPrefs::SetInt("LAST_LAUNCH_DAY", c.lastLaunchDay);
        OpenMenu();
        EXPECT_EQ(PlayerPrefs::GetInt("STREAK"), c.streak);
        EXPECT_FALSE(PlayerPrefs::HasKey("LAST_LAUNCH_DAY")) << "the older key goes";
        EXPECT_EQ(PlayerPrefs::GetString("LAST_TIME_PLAY"), "01/03/2026");
        // Day 59 lifts the streak from 4 to 5 and day 40 drops it to 1, and both pay 50; day 60 is
        // today, so the streak stays 4 and nothing is paid.
        EXPECT_EQ(Coins(), c.lastLaunchDay == 60 ? 0 : 50);
    }
}

TEST_F(StreakTest, AStoredDayThatIsNoDateStartsTheStreakAgain) {
    PlayerPrefs::SetInt("STREAK", 6);
    PlayerPrefs::SetString("LAST_TIME_PLAY", "3/1/26 12:00 PM");
    OpenMenu();
    // A readable date would give 7 (the day before) or leave 6 (today); 1 shows that the bad text
    // counts as a broken streak, which still earns the day's 50.
    EXPECT_EQ(PlayerPrefs::GetInt("STREAK"), 1);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_TIME_PLAY"), "01/03/2026");
}

TEST_F(StreakTest, TheIconBlinksUntilTheWindowIsClosedAndNotOnASecondVisit) {
    OpenMenu();
    StreakManager& streak = Streak();
    EXPECT_TRUE(streak.isBlinking);
    Image& icon = *streak.streakMenuIconImage;
    Seconds(0.55f);
    EXPECT_FALSE(icon.enabled());
    Seconds(0.55f);
    EXPECT_TRUE(icon.enabled());
    // By the same rhythm this third wait ends with the icon hidden, so finding it shown below is
    // the work of CloseWindow.
    Seconds(0.55f);
    streak.CloseWindow();
    EXPECT_FALSE(streak.isBlinking);
    EXPECT_TRUE(icon.enabled()) << "stopping shows both again";

    OpenMenu();  // the same day
    EXPECT_FALSE(Streak().isBlinking);
    EXPECT_EQ(Streak().rewardLabel->text, "50");
    EXPECT_EQ(Coins(), 50) << "paid once a day";
}

}  // namespace
}  // namespace ocels
