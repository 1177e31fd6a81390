#pragma once
// The game without a window: fixed 1/60 s frames, optional scenario, optional dump.
#include "app/runner/Scenario.h"
#include "engine/store/DataFolderLock.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace ocels {

class Engine;

struct RunOptions {
    bool headless = false;
    std::string scene;       // empty: the first scene (or the selected level with --level)
    int frames = -1;         // -1: not given
    float seconds = -1.0f;   // -1: not given (at most kMaxRunSeconds)
    uint64_t seed = 0;
    std::string dataDir;
    std::string contentUrl;
    bool dump = false;
    std::string script;
    bool profile = false;
    // The bot plays one whole game on the selection flags and prints its outcome.
    bool autoplay = false;
    bool autoplayTrace = false;
    // Selection flags (start straight into a level).
    std::string level, monster, mode, difficulty;
    // Desktop only.
    int width = 1280, height = 720;
    bool fullscreen = false;
    bool vsync = true;
    int frameCap = 0;
    // Which of the four the command line gave (the options' own values apply otherwise).
    bool sizeGiven = false, fullscreenGiven = false, vsyncGiven = false, frameCapGiven = false;
    float renderScale = 1.0f;
    std::string screenshot;
};

// Parses the command line; on a bad flag prints why to `err` and returns false
// (exitCode tells what to return: 0 for --help).
bool ParseCommandLine(int argc, char** argv, RunOptions& options, int& exitCode, std::ostream& out, std::ostream& err);

// Takes the data folder's lock for this run; nothing, with a message on `err`, when another
// copy of the game holds it.
std::optional<DataFolderLock> LockDataFolder(const RunOptions& options, std::ostream& err);

// Applies --level/--monster/--mode/--difficulty to the selection; false with a message on a bad name.
bool ApplySelection(const RunOptions& options, std::ostream& err);

// Applies the selection, reads the scenario and loads the first scene; false with a message.
bool PrepareRun(Engine& engine, const RunOptions& options, std::optional<Scenario>& scenario, std::ostream& err);

// Runs headless; the dump goes to `out`, problems to `err`. Returns the exit code.
int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err);

}  // namespace ocels
