// Whole games played by the bot, headless: how much wall time one game of the Mansion
// costs against the game time it lasts, and how long the road takes from the transit
// screen ("PostGameAd") to the level's first playable frame. Each game gets a fresh data
// folder and its own seed; one JSON line per game, then one with the figures.
//
//   bench_autoplay [--games N] [--monster M] [--difficulty D] [--mode MODE] [--first-seed S]
#include "app/runner/Autoplay.h"
#include "app/runner/GameBoot.h"
#include "app/runner/HeadlessApp.h"
#include "bench/support/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "rules/GlobalState.h"
#include "tests/support/TempDir.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>
#include <vector>

namespace {

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace ocels;
    int games = 10;
    uint64_t firstSeed = 1;
    RunOptions selection;
    selection.level = "Mansion";
    selection.monster = "Rizuzi";
    selection.difficulty = "Normal";
    CLI::App app{"Whole Mansion games played by the bot"};
    app.add_option("--games", games, "Games to play")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "Seed of the first game; the others follow");
    app.add_option("--monster", selection.monster, "Monster");
    app.add_option("--difficulty", selection.difficulty, "Difficulty");
    app.add_option("--mode", selection.mode, "Mode");
    bool sharedCache = false;
    app.add_flag("--shared-cache", sharedCache,
                 "One navigation-mesh cache for every game (the first loads cold, the others read it back)");
    CLI11_PARSE(app, argc, argv);
    Log::SetConsoleLevel(Log::Level::Error);

    test::TempDir cache("ocels-bench-autoplay-cache");
    std::vector<double> wallPerGameSecond, loadMs, gameSeconds, allocationsPerFrame;
    int won = 0, died = 0, other = 0;
    for (int i = 0; i < games; ++i) {
        test::TempDir data("ocels-bench-autoplay");
        GlobalState::ResetForTests();
        Engine engine;
        const uint64_t seed = firstSeed + static_cast<uint64_t>(i);
        GameBoot boot({data.path().string(), seed, true});
        if (sharedCache) NavMesh::SetCacheFolder(cache.path());
        engine.LoadSceneNow(GameBoot::kFirstScene);
        Autoplay::Options options;
        options.seed = seed;
        std::ostringstream errors;
        const uint64_t allocationsBefore = bench::AllocationCount();
        AutoplayReport r = Autoplay::Play(engine, options, [&] { ApplySelection(selection, errors); });
        // Over every frame of the game, its loads included.
        if (r.frames > 0)
            allocationsPerFrame.push_back(static_cast<double>(bench::AllocationCount() - allocationsBefore) / r.frames);
        std::cout << r.ToJson().dump() << "\n";
        (r.outcome == "won" ? won : r.outcome == "died" ? died : other)++;
        if (r.gameTime > 0) {
            wallPerGameSecond.push_back(r.wallSeconds * 1000.0 / r.gameTime);
            gameSeconds.push_back(r.gameTime);
        }
        loadMs.push_back(r.loadWallSeconds * 1000.0);
    }
    const double medianWall = Median(wallPerGameSecond);
    nlohmann::json summary{
        {"games", games},
        {"won", won},
        {"died", died},
        {"unfinished", other},
        {"medianGameSeconds", Median(gameSeconds)},
        // Wall milliseconds for one second of game time, and its inverse.
        {"medianWallMsPerGameSecond", medianWall},
        {"maxWallMsPerGameSecond", wallPerGameSecond.empty() ? 0.0 : *std::max_element(wallPerGameSecond.begin(), wallPerGameSecond.end())},
        {"medianSpeedup", medianWall > 0 ? 1000.0 / medianWall : 0.0},
        {"medianLoadMs", Median(loadMs)},
        {"maxLoadMs", loadMs.empty() ? 0.0 : *std::max_element(loadMs.begin(), loadMs.end())},
        {"medianAllocationsPerFrame", Median(allocationsPerFrame)},
    };
    std::cout << summary.dump() << "\n";
    return other == 0 ? 0 : 1;
}
