#pragma once
// The game services as the game uses them: sign-in, unlocking achievements, submitting
// scores and showing the two lists. Reports reach the services only while an account is
// signed in; in any other state a report is dropped and starts a silent sign-in instead.
// When the services have no screens of their own (the local profile), the lists open in
// the menu's achievements and leaderboards windows.
#include "rules/CustomSingleton.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace ocels {

class Button;

class SocialGoogle : public CustomSingleton<SocialGoogle> {
    OCELS_COMPONENT(SocialGoogle)
public:
    bool isAvailable = true;  // from creation, never cleared
    // The menu's two buttons (set in the scene; absent in a level).
    Button* achievements = nullptr;
    Button* leaderboards = nullptr;
    // The game's own windows, opened when the services have no screens (set in the scene).
    std::function<void()> openAchievementsWindow;
    std::function<void()> openLeaderboardsWindow;

    // True when the services are usable; otherwise asks for them and answers false.
    bool CheckAvailability();
    // Silent sign-in; `done` with its outcome.
    void ConnectSilently(std::function<void(bool)> done);
    void ConnectInteractive(std::function<void(bool)> done);
    bool IsSignedIn();
    // A silent sign-in when the services are there and nobody is signed in.
    void ConnectIfNotConnected();
    void UnlockAchievement(std::string_view achievementId);
    void SubmitScoreToLeadboard(std::string_view leaderboardName, std::int64_t score);
    void ShowAchievements();
    void ShowLeaderboards();
    void Logout();

protected:
    void Awake() override;
};

}  // namespace ocels
