#pragma once
// The journal button of the HUD. It hides while the game is paused or the view is the
// monster's; in a first game with the guidance it stays hidden until the first entry is
// unlocked (looking after the first 3 s), when there is something to read.
#include "game/HideWhenGamePaused.h"

namespace ocels {

class JournalButton : public HideWhenGamePaused {
    OCELS_COMPONENT(JournalButton)
public:
    static constexpr float kWaitBeforeWatching = 3.0f;

protected:
    void Awake() override;

private:
    Task WaitForFirstEntry();
};

}  // namespace ocels
