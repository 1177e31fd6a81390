#pragma once
// The HUD button that throws a piece of meat for the Dog (key F, a controller's X). It
// hides while the game is paused or the view is the monster's, and exists only in games
// with the Dog.
#include "game/HideWhenGamePaused.h"

namespace ocels {

class MeatButton : public HideWhenGamePaused {
    OCELS_COMPONENT(MeatButton)
public:
    static constexpr const char* kName = "MeatButton";
    static constexpr const char* kShortcut = "F";

    // Adds the button to the HUD.
    static MeatButton& AddTo(GameObject& hud);

protected:
    void Awake() override;
};

}  // namespace ocels
