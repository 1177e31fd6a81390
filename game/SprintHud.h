#pragma once
// The sprint on a level's HUD: the button (Left Shift, a controller's shoulder or stick
// press) with its countdown and "+" marker, and the offer window that trades a rewarded
// video for a sprint charge. Built with the rest of the flow HUD.
#include <memory>

namespace ocels {

class AdsInitializer;
class AnimatorController;
class GameObject;

class SprintHud {
public:
    SprintHud() = delete;

    // Object names the scenario steps and tests look up.
    static constexpr const char* kButton = "SprintButton";
    static constexpr const char* kCounter = "SprintCounter";
    static constexpr const char* kOfferWindow = "SprintOfferWindow";
    static constexpr const char* kWatchButton = "SprintWatchButton";
    static constexpr const char* kCloseButton = "SprintCloseButton";
    static constexpr const char* kKey = "LeftShift";

    // Puts the sprint manager on `root` and its widgets under the HUD canvas `hud`;
    // `icon` animates the button's highlight.
    static void Build(GameObject& root, GameObject& hud, AdsInitializer& ads,
                      std::shared_ptr<const AnimatorController> icon);
};

}  // namespace ocels
