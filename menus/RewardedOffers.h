#pragma once
// The results and game-over screens' offer of rewarded videos: a button that opens the
// offers window, and the window itself, run by a RewardedAdsManager.
namespace ocels {

class GameObject;

class RewardedOffers {
public:
    RewardedOffers() = delete;

    // Object names the scenario steps and tests look up.
    static constexpr const char* kOpenButton = "FreeCoinsButton";
    static constexpr const char* kWindow = "RewardedAdsWindow";
    static constexpr const char* kWatchButton = "RewardedVideoButton";
    static constexpr const char* kCloseButton = "RewardedAdsCloseButton";
    static constexpr const char* kNextVideoTime = "NextVideoTime";

    // Builds both under the canvas `root` and puts the manager on the window.
    static void Build(GameObject& root);
};

}  // namespace ocels
