#include "economy/CoinRewards.h"

#include "engine/core/Log.h"
#include "engine/core/Clock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "rules/GlobalState.h"
#include "rules/LevelConfig.h"
#include "services/CustomEvents.h"
#include "storage/StoredKeys.h"

namespace ocels {

int CoinRewards::DayFactor() {
    int today = Clock::DayOfYear();
    // Only the day of the year is compared: a win on the same day a year later pays once.
    if (GlobalState::LastWinDay() == today) return 1;
    GlobalState::SetLastWinDay(today);
    return 2;
}

int CoinRewards::StoredBalance() { return SecurePrefs::GetInt(StoredKeys::COINS, 0); }

void CoinRewards::Deposit(int amount) {
    // One step of the store: a deposit of another copy of the game in between is never lost.
    SecurePrefs::AddInt(StoredKeys::COINS, amount);
    CustomEvents::SendEvent("Coins", {"Earned", amount});
}

CoinRewards::Payment CoinRewards::PayResultsWithDetails() {
    using G = GlobalState;
    bool sandbox = G::enemy == Enemy::Sandbox;
    auto bagsToCollect = [] {
        auto config = LevelConfig::Create(G::difficulty, G::level, Platform::Mobile, G::enemy);
        if (config) return config->GetBagsToCollect();
        // The count depends on the difficulty alone: a level or monster without a row in the
        // other tables must not cost the player the reward.
        Log::Warn("coin reward: " + config.error().message() + "; paying by the difficulty's bag count");
        return GameConfig::GetBagsToCollect(G::difficulty).value_or(0);
    };
    int base;
    if (sandbox) base = bagsToCollect();
    else if (G::mode == Mode::ENDLESS) base = G::collectedBags / 2;
    else {
        base = bagsToCollect();
        if (G::mode == Mode::HALLOWEEN) base *= G::coinMultiplier;
    }
    Payment payment;
    payment.baseCoins = base;
    if (base <= 0) return payment;
    // Sandbox pays half and never touches the day's bonus.
    payment.dayMultiplier = sandbox ? 1 : DayFactor();
    payment.earnedCoins = sandbox ? base / 2 : base * payment.dayMultiplier;
    if (payment.earnedCoins > 0) Deposit(payment.earnedCoins);
    return payment;
}

int CoinRewards::PayGameOver() {
    int earned = GlobalState::collectedBags / 2;
    if (earned > 0) Deposit(earned);
    return earned;
}

}  // namespace ocels
