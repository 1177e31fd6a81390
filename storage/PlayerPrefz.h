#pragma once
// Booleans over the plain preference store, kept as the integers 1 (true) and 0 (false).
#include <string_view>

namespace ocels {

class PlayerPrefz {
public:
    PlayerPrefz() = delete;

    // True only when the stored integer is 1; any other integer reads as false, a missing
    // key as `defaultValue`.
    static bool GetBool(std::string_view key, bool defaultValue);
    // Stores 1 or 0.
    static void SetBool(std::string_view key, bool value);
    // Whether the plain store holds `key` (of any type).
    static bool HasKey(std::string_view key);
};

}  // namespace ocels
