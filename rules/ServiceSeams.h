#pragma once
// Calls from the rules into packages that are not in the tree yet: the screen fader, the
// audio package's volumes and the analytics sender. Each slot is empty by default and an
// empty slot is skipped, so a level starts without them; tests fill them to record calls.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   screenFadeIn      -> ScreenFader::Instance().fadeIn = value   (effects/ScreenFader)
//   masterVolume,
//   playlistVolume    -> the audio package's master and playlist master volumes (engine/audio)
//   analyticsEvent    -> CustomEvents::SendEvent(name, args)      (services/CustomEvents)
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ocels {

// An analytics parameter value and an event's parameters, in the order they are given.
using AnalyticsValue = std::variant<bool, int, float, std::string>;
using AnalyticsArgs = std::vector<std::pair<std::string, AnalyticsValue>>;

struct ServiceSeams {
    static inline std::function<void(bool)> screenFadeIn;
    static inline std::function<void(float)> masterVolume;
    static inline std::function<void(float)> playlistVolume;
    static inline std::function<void(const std::string&, const AnalyticsArgs&)> analyticsEvent;

    // Each call below does nothing while its slot is empty.
    static void SetScreenFadeIn(bool value) {
        if (screenFadeIn) screenFadeIn(value);
    }
    static void SetVolumes(float value) {
        if (masterVolume) masterVolume(value);
        if (playlistVolume) playlistVolume(value);
    }
    static void SendEvent(const std::string& name, const AnalyticsArgs& args) {
        if (analyticsEvent) analyticsEvent(name, args);
    }
    // Empties every slot (tests).
    static void Reset() {
        screenFadeIn = {};
        masterVolume = {};
        playlistVolume = {};
        analyticsEvent = {};
    }
};

}  // namespace ocels
