#pragma once
// Game services without a platform: a local profile stands for the account, and the
// achievements and leaderboard scores are kept in the plain preference store. Signing in
// interactively creates the profile, a silent
// sign-in finds it again, signing out forgets it (what it earned stays). An achievement
// unlocked for the first time shows a toast, as a platform shows its banner; the game
// shows the lists in windows of its own.
#include "engine/platform/GameServices.h"

#include <set>

namespace ocels {

class LocalGameServices final : public GameServices {
public:
    static constexpr const char* kProfileKey = "LOCAL_GAME_PROFILE";
    static constexpr const char* kProfileName = "Player";
    static constexpr const char* kAchievementsKey = "LOCAL_ACHIEVEMENTS";
    static constexpr const char* kLeaderboardsKey = "LOCAL_LEADERBOARDS";
    // Entries kept per leaderboard.
    static constexpr size_t kEntriesKept = 10;

    // The one GameServices::Current answers when nothing else is installed.
    static LocalGameServices& Default();

    // Leaderboards where the smaller score ranks first (times); the others rank the larger first.
    void SetLowerIsBetter(std::set<std::string> leaderboards) { lowerIsBetter_ = std::move(leaderboards); }

    bool IsAvailable() override { return true; }
    void MakeAvailable(Result done) override { done(true); }
    void SignInSilently(Result done) override;
    void SignInInteractive(Result done) override;
    std::optional<std::string> SignedInAccount() override;
    void SignOutAndRevoke() override;
    void UnlockAchievement(const std::string& id) override;
    void SubmitScore(const std::string& leaderboard, std::int64_t score) override;
    bool ShowAchievementsScreen(std::function<void()>) override { return false; }
    bool ShowLeaderboardsScreen(std::function<void()>) override { return false; }
    std::vector<std::string> UnlockedAchievements() override;
    std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboard) override;

    // The title the unlock toast shows for `id`: its localised term when the table has one.
    static std::string ToastText(const std::string& id);

private:
    std::set<std::string> lowerIsBetter_;
};

}  // namespace ocels
