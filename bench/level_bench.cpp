// The Mansion from file to playable: reading and checking the file, building its geometry,
// colliders and navigation mesh, placing its objects and bringing the scene up; and the
// resident memory of the process once it is loaded.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

using namespace ocels;

namespace {

const std::string kMansion = std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level";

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

}  // namespace

static void BM_MansionParse(benchmark::State& state) {
    for (auto _ : state) {
        LevelData d = LevelParser::ParseFile(kMansion);
        benchmark::DoNotOptimize(d.objects.data());
    }
}
BENCHMARK(BM_MansionParse)->Unit(benchmark::kMillisecond);

// Each iteration loads the Mansion afresh (the previous one is unloaded by the switch).
static void BM_MansionLoad(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warn);
    const double before = residentMiB();
    Engine engine;
    LevelScenes::RegisterFile(kMansion);
    double navMs = 0;
    for (auto _ : state) {
        engine.LoadSceneNow("Mansion");
        engine.Step(1.0f / 60.0f);  // the first frame: physics and starts
        navMs = LoadedLevel::Of(*engine.activeScene())->report.navmesh.milliseconds;
    }
    state.counters["navmesh_ms"] = navMs;
    state.counters["rss_MiB"] = residentMiB();
    state.counters["rss_growth_MiB"] = residentMiB() - before;
    const auto& rep = LoadedLevel::Of(*engine.activeScene())->report;
    state.counters["objects"] = static_cast<double>(rep.objects);
    state.counters["colliders"] = static_cast<double>(rep.colliders);
    state.counters["nav_polys"] = rep.navmesh.polygons;
}
BENCHMARK(BM_MansionLoad)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
