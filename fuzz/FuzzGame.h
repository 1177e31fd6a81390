#pragma once
// What every harness shares: the whole game booted once per fuzzing process, headless, on a
// data folder of its own, with the console quiet (a bad input logs its errors by design).
#include "app/runner/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace ocels::fuzz {

struct Game {
    Game() {
        Log::SetConsoleLevel(Log::Level::Off);
        std::string pattern = (std::filesystem::temp_directory_path() / "ocels-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dataDir = pattern;
        engine = std::make_unique<Engine>();
        boot = std::make_unique<GameBoot>(GameBoot::Options{dataDir.string(), 1, true});
    }
    ~Game() {
        boot.reset();
        engine.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    std::filesystem::path dataDir;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameBoot> boot;
};

// The one game of this process, made on first use and kept to the end.
inline Game& TheGame() {
    static Game* game = new Game();
    return *game;
}

}  // namespace ocels::fuzz
