#pragma once
// What a finished game pays, and the day's first-win bonus. The results and game-over
// screens write the store directly (no COINS message); the menu reads the balance anew.
namespace ocels {

class CoinRewards {
public:
    CoinRewards() = delete;

    // 2 for the first paying game of the calendar day, else 1. Uses up the day's bonus.
    static int DayFactor();
    // What the results screen paid: the base amount, the day factor used (1 when it was
    // not consulted) and the coins earned.
    struct Payment {
        int baseCoins = 0;
        int dayMultiplier = 1;
        int earnedCoins = 0;
    };
    // Pays for the game just played on the results screen; answers the amount earned.
    static int PayResults() { return PayResultsWithDetails().earnedCoins; }
    // The same payment, with how it was made up.
    static Payment PayResultsWithDetails();
    // Pays for a lost game on the game-over screen: half the bags collected.
    static int PayGameOver();
    // The balance now stored.
    static int StoredBalance();

private:
    static void Deposit(int amount);
};

}  // namespace ocels
