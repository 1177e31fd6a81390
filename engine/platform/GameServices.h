#pragma once
// The game services of a platform: a signed-in account, achievements unlocked by
// identifier and scores submitted to leaderboards by identifier. A desktop has no such
// services, so the application uses LocalGameServices (a local profile, everything kept
// in the preference store); tests install FakeGameServices.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ocels {

struct LeaderboardEntry {
    std::string player;
    std::int64_t score = 0;
};

class GameServices {
public:
    using Result = std::function<void(bool success)>;

    virtual ~GameServices() = default;

    // Whether the services are installed and usable on this device.
    virtual bool IsAvailable() = 0;
    // Asks the platform to make them usable (install or update them); `done` tells whether
    // the request could be made.
    virtual void MakeAvailable(Result done) = 0;

    // Signs in without asking the player (an account used before); `done` with the outcome.
    virtual void SignInSilently(Result done) = 0;
    // Signs in asking the player; `done` with the outcome.
    virtual void SignInInteractive(Result done) = 0;
    // The signed-in account's name; empty when signed out.
    virtual std::optional<std::string> SignedInAccount() = 0;
    // Signs out and withdraws the game's access to the account.
    virtual void SignOutAndRevoke() = 0;

    virtual void UnlockAchievement(const std::string& id) = 0;
    virtual void SubmitScore(const std::string& leaderboard, std::int64_t score) = 0;

    // Shows the platform's own achievements or leaderboards screen, `closed` when the player
    // leaves it. False when the platform has no screen of its own: the game shows its own
    // from UnlockedAchievements and Leaderboard.
    virtual bool ShowAchievementsScreen(std::function<void()> closed) = 0;
    virtual bool ShowLeaderboardsScreen(std::function<void()> closed) = 0;

    // What the signed-in account holds, for the game's own screens.
    virtual std::vector<std::string> UnlockedAchievements() = 0;
    // The best entries of `leaderboard`, best first.
    virtual std::vector<LeaderboardEntry> Leaderboard(const std::string& leaderboard) = 0;

    // The installed services, or the local ones when none is installed.
    static GameServices& Current();
    // Installs `services` (not owned); null goes back to the local ones.
    static void SetCurrent(GameServices* services);
    static GameServices* installed();
};

}  // namespace ocels
