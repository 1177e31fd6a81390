#pragma once
// The plain preference store: options, counters, flags and best times.
#include "engine/store/PrefsFacade.h"

namespace ocels {

class PlayerPrefs : public PrefsFacade<PlayerPrefs> {
public:
    static constexpr std::string_view kName = "PlayerPrefs";
};

}  // namespace ocels
