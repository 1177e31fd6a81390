/*
 * Checks how coins are earned, stored, spent and shown. The result payments and the coins manager
 * share one balance, the COINS entry of the secure store, but the manager also keeps an amount in
 * memory, so the tests look at both. After an addition the manager posts the new amount as a
 * message, and buy buttons follow that message to know whether their price can be met. Game mode,
 * monster and bags are global state that a test sets before it asks for a payment. Clock, stores,
 * analytics and the owned list are all replaced, so nothing outside the process matters.
 */
#include "economy/CoinRewards.h"
#include "economy/CoinsManager.h"
#include "economy/OwnedItems.h"
#include "economy/ProgressBar.h"
#include "economy/StoreButtonBuyWithCoins.h"
#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "engine/core/Clock.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

class Coins : public test::GameStateTest {
protected:
    void SetUp() override {
        // Two payments in one test must fall on the same day, or the second would earn the
        // first-win bonus again.
        Clock::SetFixed(1767000000);  // a fixed day of the year
        OwnedItems::SetCurrent(&owned);
        LoadScene();
    }
    void TearDown() override {
        Clock::SetFixed(std::nullopt);
        // The global pointer refers to a member of this fixture and has to be cleared before that
        // member is destroyed.
        OwnedItems::SetCurrent(nullptr);
    }
    // Reads the store itself, not the amount the manager remembers.
    int Stored() { return SecurePrefs::GetInt("COINS", 0); }
    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics)};
    MemoryOwnedItems owned;
};

TEST_F(Coins, ResultsRewardFollowsModeMonsterAndTheDaysFirstWin) {
    // The day's first win pays double, except in the sandbox, which pays 3 both times. Endless
    // pays half the bags rounded down: 7 bags give 3, doubled to 6, and 9 give 4, doubled to 8.
    struct Case {
        const char* what;
        Enemy enemy;
        Mode mode;
        Difficulty difficulty;
        int bags, multiplier;
        int first, second;  // earned by the first and a second game of the day
    } cases[] = {
        {"standard normal", Enemy::Rizuzi, Mode::STANDARD, Difficulty::Normal, 0, 1, 40, 20},
        {"halloween x3 easy", Enemy::Rizuzi, Mode::HALLOWEEN, Difficulty::Easy, 0, 3, 72, 36},
        {"endless 7 bags", Enemy::Rizuzi, Mode::ENDLESS, Difficulty::Normal, 7, 1, 6, 3},
        {"endless 9 bags", Enemy::Rizuzi, Mode::ENDLESS, Difficulty::Normal, 9, 1, 8, 4},
        {"sandbox casual", Enemy::Sandbox, Mode::STANDARD, Difficulty::Casual, 0, 1, 3, 3},
    };
    for (auto& c : cases) {
        test::ResetProcessState();
        // All rows share one fixture, so the stores are emptied for each; otherwise the stored sum
        // would include the coins of earlier rows.
        prefs.plain.DeleteAll();
        prefs.secure.DeleteAll();
        GlobalState::enemy = c.enemy;
        GlobalState::mode = c.mode;
        GlobalState::difficulty = c.difficulty;
        GlobalState::collectedBags = c.bags;
        GlobalState::coinMultiplier = c.multiplier;
        EXPECT_EQ(CoinRewards::PayResults(), c.first) << c.what;
        EXPECT_EQ(CoinRewards::PayResults(), c.second) << c.what;
        EXPECT_EQ(Stored(), c.first + c.second) << c.what;
    }
}

TEST_F(Coins, AGameThatEarnsNothingKeepsTheDaysBonus) {
    GlobalState::mode = Mode::ENDLESS;
    // Half of one bag rounds down to 0, so nothing is paid and the bonus is not used up.
    GlobalState::collectedBags = 1;
    EXPECT_EQ(CoinRewards::PayResults(), 0);
    GlobalState::collectedBags = 7;
    EXPECT_EQ(CoinRewards::PayResults(), 6) << "the bonus was still there";
    // Only the paying game is reported; the one that earned 0 sends no event.
    EXPECT_EQ(analytics.Count("Coins"), 1u);
}

TEST_F(Coins, GameOverPaysHalfTheBags) {
    GlobalState::collectedBags = 5;
    // 5 / 2 gives 2 with no first-win doubling, and 1 / 2 gives 0, so the store ends at 2.
    EXPECT_EQ(CoinRewards::PayGameOver(), 2);
    GlobalState::collectedBags = 1;
    EXPECT_EQ(CoinRewards::PayGameOver(), 0);
    EXPECT_EQ(Stored(), 2);
}

TEST_F(Coins, AdditionsReloadTheStoreSoOtherRoutesAreNotOverwritten) {
    auto& cm = CoinsManager::Instance();
    int posted = -1;
    MessageBus::AddListener<int>(Messages::COINS, [&](int v) { posted = v; });
    SecurePrefs::SetInt("COINS", 100);  // the results screen paid behind the manager's back
    cm.AddCoinsForDailyStreak();
    // The 100 written directly plus 50 for the streak. Adding to a remembered amount instead would
    // lose the 100.
    EXPECT_EQ(Stored(), 150);
    EXPECT_EQ(posted, 150);
    cm.AddCoinsForWeeklyStreak();
    cm.AddCoinsForDailyStreak2();
    // 150 before, 300 for the week and 10 for the second daily streak.
    EXPECT_EQ(cm.GetCoinsAvailable(), 460);
    auto* last = analytics.Last("Coins");
    ASSERT_TRUE(last);
    EXPECT_EQ(ToText(*last->Param("Earned")), "10");
}

TEST_F(Coins, BuyingNeedsTheWholePriceAndMarksTheOwnedEntry) {
    // One coin below the price of 750, in the store and, through the snapshot, in the manager.
    SecurePrefs::SetInt("COINS", 749);
    auto& cm = CoinsManager::Instance();
    cm.SetCoinsFromSnapshot(749);
    EXPECT_FALSE(cm.BuyIfPossible("Witchcraft"));
    EXPECT_FALSE(owned.IsOwned(36));
    cm.SetCoinsFromSnapshot(750);
    EXPECT_TRUE(cm.BuyIfPossible("Witchcraft"));
    EXPECT_EQ(cm.GetCoinsAvailable(), 0);
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(owned.IsOwned(36));
    EXPECT_FALSE(cm.BuyIfPossible(""));
    EXPECT_FALSE(cm.BuyIfPossible("witchcraft")) << "ids are case-sensitive";
    // The refused purchases after it send no event, so the last one is still the sale.
    EXPECT_EQ(ToText(*analytics.Last("Coins")->Param("Spent")), "750");
}

TEST_F(Coins, CountUpToNinetyNineTakesFifteenSteps) {
    auto& label = scene().CreateObject("Label").AddComponent<Text>();
    auto& bar = ProgressBar::Instance();
    bar.progressBarLabel = &label;
    EXPECT_EQ(ProgressBar::Steps(99), 15);
    std::vector<std::string> seen;
    bar.UpdateProgressBar(99, 99, true);
    seen.push_back(label.text);
    // Twenty rounds of 0.05 s make one second; only changes of the text are recorded.
    for (int i = 0; i < 20; ++i) {
        engine.RunFrames(3, 1.0f / 60.0f);  // 0.05 s
        if (seen.back() != label.text) seen.push_back(label.text);
    }
    EXPECT_EQ(seen.front(), "0");
    EXPECT_EQ(seen.back(), "99");
    EXPECT_EQ(ProgressBar::StepValue(99, 1, 15), 7);  // 6.6 rounds to 7
    // Counting to zero is the edge case: the label must still end on 0.
    bar.UpdateProgressBar(0, 0, true);
    Seconds(1);
    EXPECT_EQ(label.text, "0");
}

TEST_F(Coins, BuyButtonGreysOutBelowItsPrice) {
    auto& o = scene().CreateObject("Buy");
    auto& button = o.AddComponent<Button>();
    auto& buy = o.AddComponent<StoreButtonBuyWithCoins>();
    buy.price = 300;
    buy.UpdateButton(299);
    EXPECT_FALSE(button.interactable);
    // The message alone updates the button, and having exactly the price is enough.
    MessageBus::Post(Messages::COINS, 300);
    EXPECT_TRUE(button.interactable);
    EXPECT_EQ(buy.coinsAvailable, 300);
}

}  // namespace
}  // namespace ocels
