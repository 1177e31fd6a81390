#pragma once
// The game-services windows of the menu: the services window (connect, opt in or out, the
// achievements and leaderboards buttons) and the two list windows it opens when the
// services have no screens of their own.
namespace ocels {

class GameObject;
class MenuContentWindow;

class SocialWindows {
public:
    SocialWindows() = delete;

    static constexpr const char* kSocialWindow = "SocialWindow";
    static constexpr const char* kAchievementsWindow = "AchievementsWindow";
    static constexpr const char* kLeaderboardsWindow = "LeaderboardsWindow";

    // Builds the three windows on `canvas` and hands them to `content`; answers the services window.
    static GameObject& Build(GameObject& canvas, MenuContentWindow& content);
};

}  // namespace ocels
