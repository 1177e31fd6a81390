#pragma once
// Calls from the rules into packages that are not in the tree yet: the screen fader and
// the audio package's volumes. Each slot is empty by default and an
// empty slot is skipped, so a level starts without them; tests fill them to record calls.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   screenFadeIn      -> ScreenFader::Instance().fadeIn = value   (effects/ScreenFader)
//   masterVolume,
//   playlistVolume    -> the audio package's master and playlist master volumes (engine/audio)
#include <functional>

namespace ocels {

struct ServiceSeams {
    static inline std::function<void(bool)> screenFadeIn;
    static inline std::function<void(float)> masterVolume;
    static inline std::function<void(float)> playlistVolume;

    // Each call below does nothing while its slot is empty.
    static void SetScreenFadeIn(bool value) {
        if (screenFadeIn) screenFadeIn(value);
    }
    static void SetVolumes(float value) {
        if (masterVolume) masterVolume(value);
        if (playlistVolume) playlistVolume(value);
    }
    // Empties every slot (tests).
    static void Reset() {
        screenFadeIn = {};
        masterVolume = {};
        playlistVolume = {};
    }
};

}  // namespace ocels
