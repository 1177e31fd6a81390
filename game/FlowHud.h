#pragma once
// The pieces of a level scene that stop or bend the flow of a game, built in code: the
// monster view with its button, counter and cancel button, the pause button and menu,
// the potion countdown, the revive and more-ocels windows, the offline notice and the
// rewarded videos. HUD widgets hang under the level's HUD canvas when it is already
// built (LevelHud::kName), under a canvas of their own otherwise.
namespace ocels {

class GameObject;

class FlowHud {
public:
    FlowHud() = delete;

    // Object names the scenario steps and tests look up.
    static constexpr const char* kOcelButton = "OcelButton";
    static constexpr const char* kVisionCancel = "VisionCancel";
    static constexpr const char* kPauseButton = "PauseButton";
    static constexpr const char* kPotionEffect = "PotionEffect";
    static constexpr const char* kPotionCountdown = "PotionCountdown";
    static constexpr const char* kPauseMenu = "PauseMenu";
    static constexpr const char* kReviveWindow = "ReviveWindow";
    static constexpr const char* kMoreOcelsWindow = "MoreOcelsWindow";
    static constexpr const char* kNoInternetNotice = "NoInternetNotice";

    // Puts the managers on `root` and builds their widgets.
    static void Build(GameObject& root);
};

}  // namespace ocels
