#pragma once
// Reads level files (the format is described in levels/README.md). Every problem becomes
// a LevelError naming the file and line; a bad file never throws or crashes, it yields
// a LevelData whose errors are not empty.
#include "engine/level/LevelData.h"

#include <optional>
#include <string>
#include <string_view>

namespace ocels {

class LevelParser {
public:
    // Reads and checks a level file and everything it includes.
    static LevelData ParseFile(const std::string& path);
    // The same for text in memory; `fileName` is used in messages and to resolve includes.
    static LevelData ParseText(std::string_view text, const std::string& fileName);
    // Just the scene name of the file's `level` line, for registering scenes at start-up.
    static std::optional<std::string> ReadLevelName(const std::string& path);

    // Files larger than this are refused rather than read.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    // Parsing stops after this many errors (a binary file would otherwise give millions).
    static constexpr size_t kMaxErrors = 100;
};

}  // namespace ocels
