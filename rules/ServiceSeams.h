#pragma once
// Calls from the rules into a piece that is not in the tree yet: the screen fader. The
// slot is empty by default and an empty slot is skipped, so a level starts without it;
// tests fill it to record calls.
//
// TODO: once effects/ScreenFader lands, call ScreenFader::Instance().fadeIn = value
// directly from GameSettings and delete this file.
#include <functional>

namespace ocels {

struct ServiceSeams {
    static inline std::function<void(bool)> screenFadeIn;

    // Does nothing while the slot is empty.
    static void SetScreenFadeIn(bool value) {
        if (screenFadeIn) screenFadeIn(value);
    }
    // Empties the slot (tests).
    static void Reset() { screenFadeIn = {}; }
};

}  // namespace ocels
