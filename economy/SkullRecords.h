#pragma once
// What the two skull records share: the skull id of each level and the store item that
// ten skulls of a kind buy.
#include "rules/Enumerations.h"

#include <optional>
#include <string>
#include <vector>

namespace ocels {

class Text;

class SkullRecords {
public:
    SkullRecords() = delete;
    static constexpr int kSkullsForItem = 10;

    // The skull id of `level` (1 Mansion ... 15 oldcity); nothing for a level without skulls.
    static std::optional<int> SkullIdOf(Level level);
    // "N/10" and "1/1" or "0/1" for the current level.
    static void WriteLines(const std::vector<int>& owned, Text* count, Text* level);
    // Grants `item` when `owned` holds ten skulls or more; true when it did.
    static bool BuyWithSkulls(const std::vector<int>& owned, int item);
};

}  // namespace ocels
