#pragma once
// Calls from the player's components into packages that are not in the tree yet. Each
// slot is empty by default and an empty slot is skipped; tests fill them to record calls.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   pauseOn -> PauseManager::Instance().PauseOn(showBanner)   (game/PauseManager)
#include <functional>

namespace ocels {

struct PlayerSeams {
    static inline std::function<void(bool showBanner)> pauseOn;

    static void PauseOn(bool showBanner) {
        if (pauseOn) pauseOn(showBanner);
    }
    // Empties every slot (tests).
    static void Reset() { pauseOn = {}; }
};

}  // namespace ocels
