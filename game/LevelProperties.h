#pragma once
// Typed readings of the key=value items a level file sets on a placed object. A value
// that does not read as asked is reported with the file and line, and ignored.
#include "engine/level/LevelData.h"

#include <optional>
#include <string>
#include <vector>

namespace ocels {

class LevelProperties {
public:
    LevelProperties() = delete;

    // A whole number, when the object sets one that reads as such.
    static std::optional<int> Int(const LevelObject& o, const std::string& key);
    // "3,17,40": a list of whole numbers, or nothing when any entry does not read as one.
    static std::optional<std::vector<int>> IntList(const LevelObject& o, const std::string& key);
    // Logs that `key`=`value` is not `expected` and is ignored.
    static void Complain(const LevelObject& o, const std::string& key, const std::string& value, const char* expected);
};

}  // namespace ocels
