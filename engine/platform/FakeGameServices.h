#pragma once
// Game services a test drives: it sets whether they are available and how each sign-in
// ends, and reads back every unlock and score that reached them. Starts available, signed
// out, with both sign-ins succeeding. A test installs it with ScopedEngineServices.
#include "engine/platform/GameServices.h"

#include <utility>

namespace ocels {

class FakeGameServices final : public GameServices {
public:
    FakeGameServices() = default;
    FakeGameServices(const FakeGameServices&) = delete;
    FakeGameServices& operator=(const FakeGameServices&) = delete;

    bool IsAvailable() override { return available; }
    void MakeAvailable(Result done) override {
        ++availabilityRequests;
        done(makeAvailableWorks);
    }
    void SignInSilently(Result done) override {
        ++silentSignIns;
        if (silentWorks) account = "Tester";
        done(silentWorks);
    }
    void SignInInteractive(Result done) override {
        ++interactiveSignIns;
        if (interactiveWorks) account = "Tester";
        done(interactiveWorks);
    }
    std::optional<std::string> SignedInAccount() override { return account; }
    void SignOutAndRevoke() override {
        ++signOuts;
        account.reset();
    }
    void UnlockAchievement(const std::string& id) override { unlocked.push_back(id); }
    void SubmitScore(const std::string& leaderboard, std::int64_t score) override {
        scores.emplace_back(leaderboard, score);
    }
    bool ShowAchievementsScreen(std::function<void()> closed) override { return Show(std::move(closed)); }
    bool ShowLeaderboardsScreen(std::function<void()> closed) override { return Show(std::move(closed)); }
    std::vector<std::string> UnlockedAchievements() override { return unlocked; }
    std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboard) override {
        std::vector<LeaderboardEntry> out;
        for (auto& [board, score] : scores)
            if (board == leaderboard) out.push_back({"Tester", score});
        return out;
    }

    // How the next calls end.
    bool available = true;
    bool makeAvailableWorks = true;
    bool silentWorks = true;
    bool interactiveWorks = true;
    bool hasScreens = false;  // true: the platform shows its own screens

    // What happened.
    std::optional<std::string> account;
    std::vector<std::string> unlocked;  // every unlock, repeats included
    std::vector<std::pair<std::string, std::int64_t>> scores;
    int availabilityRequests = 0, silentSignIns = 0, interactiveSignIns = 0, signOuts = 0, screensShown = 0;

private:
    bool Show(std::function<void()> closed) {
        if (!hasScreens) return false;
        ++screensShown;
        if (closed) closed();
        return true;
    }
};

}  // namespace ocels
