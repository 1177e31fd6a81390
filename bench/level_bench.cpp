// Every level from file to playable: reading and checking the file, building its geometry,
// colliders and navigation mesh, placing its objects with the game's components and
// bringing the scene up to its first frame; cold (the mesh is built) and with the mesh
// read back from the cache folder; and the resident memory of the process once loaded.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "engine/level/LoadedLevel.h"
#include "engine/nav/NavMesh.h"
#include "engine/store/MemoryPrefs.h"
#include "game/RegisterGame.h"
#include "rules/GlobalState.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

using namespace ocels;

namespace {

namespace fs = std::filesystem;

const std::string kLevels = std::string(OCELS_SOURCE_DIR) + "/levels";

// Resident set size of this process in MiB, from /proc.
double residentMiB() {
    std::ifstream in("/proc/self/status");
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            in >> kib;
            return kib / 1024.0;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// Each iteration loads the level afresh (the previous one is unloaded by the switch).
// Cached: the mesh comes from a cache folder filled by one load before the timing.
void LevelLoad(benchmark::State& state, const std::string& path, bool cached) {
    Log::SetConsoleLevel(Log::Level::Error);
    ScopedMemoryPrefs prefs;
    GlobalState::ResetForTests();
    const fs::path cache = fs::temp_directory_path() / ("ocels-bench-navcache-" + std::to_string(::getpid()));
    fs::remove_all(cache);
    NavMesh::SetCacheFolder(cached ? cache : fs::path());
    const double before = residentMiB();
    Engine engine;
    const std::string scene = *LevelParser::ReadLevelName(path);
    LevelScenes::RegisterFile(path);
    if (cached) engine.LoadSceneNow(scene);
    double navMs = 0, buildMs = 0;
    for (auto _ : state) {
        engine.LoadSceneNow(scene);
        engine.Step(1.0f / 60.0f);  // the first frame: physics and starts
        const auto& rep = LoadedLevel::Of(*engine.activeScene())->report;
        navMs = rep.navmesh.milliseconds;
        buildMs = rep.milliseconds;
    }
    const auto& rep = LoadedLevel::Of(*engine.activeScene())->report;
    state.counters["navmesh_ms"] = navMs;
    state.counters["file_to_scene_ms"] = buildMs;
    state.counters["rss_MiB"] = residentMiB();
    state.counters["rss_growth_MiB"] = residentMiB() - before;
    state.counters["objects"] = static_cast<double>(rep.objects);
    state.counters["colliders"] = static_cast<double>(rep.colliders);
    state.counters["nav_polys"] = rep.navmesh.polygons;
    NavMesh::SetCacheFolder({});
    fs::remove_all(cache);
}

}  // namespace

static void BM_MansionParse(benchmark::State& state) {
    const std::string mansion = kLevels + "/Mansion.level";
    for (auto _ : state) {
        LevelData d = LevelParser::ParseFile(mansion);
        benchmark::DoNotOptimize(d.objects.data());
    }
}
BENCHMARK(BM_MansionParse)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The game's kinds and checks, as a level scene meets them.
    RegisterGame(GamePart::Player | GamePart::Monsters | GamePart::Scenes | GamePart::Props | GamePart::Effects |
                 GamePart::Settings);
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(kLevels))
        if (e.path().extension() == ".level" && e.path().stem() != "test") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files)
        for (bool cached : {false, true})
            benchmark::RegisterBenchmark(("BM_LevelLoad/" + f.stem().string() + (cached ? "/cached" : "/cold")).c_str(),
                                         [path = f.string(), cached](benchmark::State& s) { LevelLoad(s, path, cached); })
                ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
