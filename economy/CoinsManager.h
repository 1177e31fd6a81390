#pragma once
// The coin balance of the running scene and every change made through it. The truth
// between scenes is the protected "COINS" value; additions reload it first, so coins that
// another screen wrote straight to the store are never lost.
#include "economy/ProtectedInt.h"
#include "rules/CustomSingleton.h"

#include <string_view>

namespace ocels {

class GameObject;

class CoinsManager : public CustomSingleton<CoinsManager> {
    OCELS_COMPONENT(CoinsManager)
public:
    GameObject* STORE = nullptr;  // the store screen's object, set in the scene
    int dailyStreakReward = 50;
    int sassss = 10;  // the menu's rewarded video
    int weeklyStreakReward = 300;

    void Awake() override;

    int GetCoinsAvailable() const { return coins_.Get(); }
    // Streak day, menu video, seventh streak day: 50, 10, 300.
    void AddCoinsForDailyStreak() { AddCoins(dailyStreakReward); }
    void AddCoinsForDailyStreak2() { AddCoins(sassss); }
    void AddCoinsForWeeklyStreak() { AddCoins(weeklyStreakReward); }
    int GetStreakDailyReward() const { return dailyStreakReward; }
    int GetStreakWeeklyReward() const { return weeklyStreakReward; }
    // The cloud snapshot's balance replaces ours; nothing is reported.
    void SetCoinsFromSnapshot(int amount);
    // Spends `price` from the balance, as one step of the store; the result is kept in memory.
    void BuyProduct(int price);
    // Buys an item of the price table when the balance allows; marks it owned.
    bool BuyIfPossible(std::string_view itemId);

    struct PriceEntry {
        std::string_view id;
        int price;
        int ownedIndex;
    };
    // The item, or null for an id that buys nothing.
    static const PriceEntry* FindPrice(std::string_view itemId);

private:
    void AddCoins(int amount);
    ProtectedInt coins_;
};

}  // namespace ocels
