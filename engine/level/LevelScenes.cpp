/*
 * Makes level files loadable as scenes. Registering a file reads only its level name, records name
 * and path in one shared map, and gives the engine a callback that runs Load. The full parse and
 * build happen when that callback runs. The map also tells scenes that came from level files apart
 * from the game's own, which decides whether a name may be taken over.
 */
#include "engine/level/LevelScenes.h"

#include "engine/core/Engine.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelParser.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace ocels {

namespace fs = std::filesystem;

namespace {
// Held in a function so that the map is built on first use, whatever the order in which other
// static objects start up.
std::map<std::string, std::string>& paths() {
    static std::map<std::string, std::string> p;
    return p;
}
}  // namespace

std::string LevelScenes::LevelsDir() {
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("OCELS_LEVELS"); env && *env) return env;
    // The folder sits beside the assets folder: "game/assets" gives "game/levels".
    return (fs::path(Localization::AssetsDir()).parent_path() / "levels").lexically_normal().string();
}

std::vector<std::string> LevelScenes::RegisterDirectory(const std::string& dir) {
    std::vector<std::string> files, names;
    std::error_code ec;
    // If the folder cannot be opened, ec is set and the iterator starts at its end, so the loop is
    // skipped and the result is empty.
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".level") files.push_back(e.path().string());
    if (ec) Log::Error("levels folder " + dir + " cannot be read");
    // Directory order is unspecified. Sorting makes it predictable which file wins a shared name:
    // with a.level and b.level both called "Cave", b.level takes it, and "Cave" is returned twice.
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        if (auto name = Register(f)) names.push_back(std::move(*name));
    return names;
}

bool LevelScenes::RegisterFile(const std::string& path) { return Register(path).has_value(); }

std::optional<std::string> LevelScenes::Register(const std::string& path) {
    auto name = LevelParser::ReadLevelName(path);
    if (!name) {
        Log::Error(path + ": no 'level NAME' line; the file is not registered as a scene");
        return std::nullopt;
    }
    // The game's own scenes keep their names: a level file called "Menu" would replace the menu.
    if (Engine::HasScene(*name) && paths().find(*name) == paths().end()) {
        Log::Error(path + ": scene '" + *name + "' is one of the game's own scenes; the level is not registered");
        return std::nullopt;
    }
    // Registering the same path again passes without a warning; the paths are compared as plain
    // text.
    if (auto it = paths().find(*name); it != paths().end() && it->second != path)
        Log::Warn(path + ": scene '" + *name + "' is also the level " + it->second + "; this file takes the name");
    paths()[*name] = path;
    // The lambda keeps its own copy of `path`, since the parameter is a reference that may be gone
    // when the scene loads. Load's result is dropped here, so a failure shows only in the log.
    Engine::RegisterScene(*name, [path](Scene& scene) { Load(path, scene); });
    return name;
}

std::string LevelScenes::PathOf(const std::string& sceneName) {
    auto it = paths().find(sceneName);
    return it == paths().end() ? std::string() : it->second;
}

bool LevelScenes::Load(const std::string& path, Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    auto data = std::make_shared<LevelData>(LevelParser::ParseFile(path));
    const LevelBuildReport& rep = LevelBuilder::Build(data, scene);
    // Errors are logged before rep.ok is tested, so a level that was built in spite of some errors
    // still reports them.
    for (const auto& e : rep.errors) Log::Error(e.ToString());
    if (!rep.ok) {
        Log::Error("level " + path + " could not be built; the scene stays empty");
        return false;
    }
    // The parse belongs to "file to playable" as well.
    scene.System<LoadedLevel>().report.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The cast drops the fraction: 12.9 ms is logged as 12.
    Log::Info("level " + data->name + ": " + std::to_string(rep.objects) + " objects, " +
              std::to_string(rep.colliders) + " colliders, " + std::to_string(rep.navmesh.polygons) +
              " navigation polygons, built in " + std::to_string(static_cast<int>(rep.milliseconds)) + " ms");
    return true;
}

}  // namespace ocels
