#pragma once
// How a prop holds the level still without the pause menu (the floor map, a story picture
// shown full screen). The pause itself belongs to the game above this folder: it installs
// these calls when it registers its kinds. With nothing installed nothing pauses and the
// level never reads as paused.
#include <functional>

namespace ocels {

struct LevelPause {
    static inline std::function<bool()> isPaused;
    static inline std::function<void()> pauseOn;   // without the banner
    static inline std::function<void()> pauseOff;

    static bool IsPaused() { return isPaused && isPaused(); }
    static void On() {
        if (pauseOn) pauseOn();
    }
    static void Off() {
        if (pauseOff) pauseOff();
    }
};

}  // namespace ocels
