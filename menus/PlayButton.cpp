#include "menus/PlayButton.h"

#include "menus/ChooseLevelManager.h"
#include "menus/ScreenBuilder.h"

namespace ocels {

void PlayButton::ChooseLevel() {
    // The window opens through the level choice, so it starts on Normal with Play refreshed.
    ChooseLevelManager::Instance().ShowChooseLevel();
    SetShown(chooseLevelPanel, true);
}

void PlayButton::Cancel() { SetShown(chooseLevelPanel, false); }

}  // namespace ocels
