#pragma once
// The level's pause, for the windows of this folder that stop the game while they show
// (the journal) and the tips that let it go on. The pause itself is the game folder's,
// above this one: its manager fills these while it lives. Empty: nothing is paused.
#include <functional>

namespace ocels {

struct GamePause {
    static inline std::function<bool()> isPaused;
    // Pauses or unpauses without the pause menu.
    static inline std::function<void(bool)> setPausedWithoutMenu;

    static bool IsPaused() { return isPaused && isPaused(); }
    static void SetPausedWithoutMenu(bool paused) {
        if (setPausedWithoutMenu) setPausedWithoutMenu(paused);
    }
    static void Reset() {
        isPaused = {};
        setPausedWithoutMenu = {};
    }
};

}  // namespace ocels
