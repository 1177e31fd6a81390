#pragma once
// What a finished game pays, and the day's first-win bonus. The results and game-over
// screens write the store directly (no COINS message); the menu reads the balance anew.
namespace ocels {

class CoinRewards {
public:
    CoinRewards() = delete;

    // 2 for the first paying game of the calendar day, else 1. Uses up the day's bonus.
    static int DayFactor();
    // Pays for the game just played on the results screen; answers the amount earned.
    static int PayResults();
    // Pays for a lost game on the game-over screen: half the bags collected.
    static int PayGameOver();
    // The balance now stored.
    static int StoredBalance();

private:
    static void Deposit(int amount);
};

}  // namespace ocels
