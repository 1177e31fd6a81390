#pragma once
// The HUD's map button (M): it opens the floor map. Only the Mansion has a map; elsewhere
// the button goes away. In a game with the tutorial it waits hidden for the first map
// fragment found; otherwise, and from then on, it hides while the game is paused or the
// view is the monster's.
#include "game/HideWhenGamePaused.h"

namespace ocels {

class MapButton : public HideWhenGamePaused {
    OCELS_COMPONENT(MapButton)

protected:
    void Awake() override;

private:
    void OnFirstFragment();

    bool waitingForFragment_ = false;
};

}  // namespace ocels
