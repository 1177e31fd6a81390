#pragma once
// The game's one way to report an analytics event. Every event gets the common
// parameters: the bags and ocels collected (in the Mansion and Hospital scenes only), the
// local time, the time since the scene loaded and the version.
//
//   CustomEvents::SendEvent("Coins", {"Earned", 40});
#include "engine/platform/AnalyticsService.h"

#include <string_view>
#include <vector>

namespace ocels {

class CustomEvents {
public:
    CustomEvents() = delete;

    // Keys and values alternating: key, value, key, value... An odd count logs an error and
    // the event goes out with the common parameters only. A key given twice keeps the last value.
    static void SendEvent(std::string_view eventName, const std::vector<AnalyticsValue>& args = {});
    // "Scene loaded" with the active scene's name, without the common parameters.
    static void LevelLoaded();

    // The local date and time as en-GB writes it: "dd/MM/yyyy HH:mm:ss".
    static std::string LocalTime();

private:
    static void Add(std::string key, AnalyticsValue value);
    static void AddCommonParameters();

    // Filled and emptied within each SendEvent; kept to reuse its storage.
    static inline AnalyticsParams parameters;
};

}  // namespace ocels
