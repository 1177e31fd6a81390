#pragma once
// The monster-view button. It hides while the game is paused or the view runs; in a game
// with the tutorial it also stays hidden until the first ocel is found.
#include "game/HideWhenGamePaused.h"

namespace ocels {

class OcelButton : public HideWhenGamePaused {
    OCELS_COMPONENT(OcelButton)

protected:
    void Awake() override;

private:
    void OnFirstFind();

    bool waitingForFind_ = false;
};

}  // namespace ocels
