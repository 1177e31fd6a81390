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
    // Includes resolve only inside the folder of the level file and the game's levels folder.
    static LevelData ParseText(std::string_view text, const std::string& fileName);
    // Just the scene name of the file's `level` line, for registering scenes at start-up.
    static std::optional<std::string> ReadLevelName(const std::string& path);

    // Files larger than this are refused rather than read.
    static constexpr size_t kMaxFileBytes = 8u << 20;
    // Parsing stops after this many errors (a binary file would otherwise give millions).
    static constexpr size_t kMaxErrors = 100;
    // A level and everything it includes: at most this many includes, lines and bytes in all
    // (a file including another many times over must not read for ever).
    static constexpr size_t kMaxIncludes = 256;
    static constexpr size_t kMaxLines = 200000;
    static constexpr size_t kMaxTotalBytes = 16u << 20;
};

}  // namespace ocels
