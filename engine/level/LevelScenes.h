#pragma once
// Level files as scenes: each file is registered under the scene name of its `level`
// line, and loading that scene reads, checks and builds the file. A bad file logs every
// problem as "file:line: message" and leaves the scene empty; it never stops the game.
#include "engine/level/LoadedLevel.h"

#include <optional>
#include <string>
#include <vector>

namespace ocels {

class Scene;

class LevelScenes {
public:
    // The folder of the game's level files: $OCELS_LEVELS, else "levels" beside the assets.
    static std::string LevelsDir();
    // Registers every "*.level" file of `dir` (called once at start-up). Returns the scene names.
    static std::vector<std::string> RegisterDirectory(const std::string& dir = LevelsDir());
    // Registers one file; false (and a log line) when it names no scene.
    static bool RegisterFile(const std::string& path);
    // Reads, checks and builds a level file into `scene`; false when the level is unusable.
    static bool Load(const std::string& path, Scene& scene);
    // The path of a level file by scene name (after registering), or empty.
    static std::string PathOf(const std::string& sceneName);

private:
    // RegisterFile, giving the scene name.
    static std::optional<std::string> Register(const std::string& path);
};

}  // namespace ocels
