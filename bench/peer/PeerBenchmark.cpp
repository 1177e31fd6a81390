#include "bench/peer/PeerBenchmark.h"

#include "bench/peer/PeerRays.h"
#include "bench/peer/PeerSceneBuilder.h"
#include "bench/support/CountingAllocator.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Physics.h"

#include <nlohmann/json.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace ocels::peer {

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr const char* kSceneName = "peer-scene";

using Clock = std::chrono::steady_clock;

// Keeps the micro-benchmark loops' results alive without printing them.
volatile long gSink = 0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Median and 99th percentile (nearest rank) of frame times; zeros when there are none.
std::pair<double, double> MedianAndP99(std::vector<double> ms) {
    if (ms.empty()) return {0, 0};
    std::sort(ms.begin(), ms.end());
    size_t n = ms.size();
    double median = n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
    size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(n)));
    return {median, ms[std::max<size_t>(rank, 1) - 1]};
}

const char* StatusName(NavMeshPathStatus s) {
    switch (s) {
        case NavMeshPathStatus::PathComplete: return "complete";
        case NavMeshPathStatus::PathPartial: return "partial";
        case NavMeshPathStatus::PathInvalid: return "invalid";
    }
    return "invalid";
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

}  // namespace

PeerResult PeerBenchmark::Run() {
    PeerResult result;
    result.options = options_;
    result.cores = std::thread::hardware_concurrency();

    Random::InitState(options_.seed);
    Engine engine;
    PeerBuildResult build;
    Engine::RegisterScene(kSceneName, [this, &build, &result](Scene& scene) {
        build = PeerSceneBuilder(data_, result.counters).Build(scene);
    });
    engine.LoadSceneNow(kSceneName);
    Scene& scene = *engine.activeScene();
    auto& mesh = scene.System<NavMesh>();
    result.navMeshBuildMs = build.navMeshBuildMs;
    result.navMeshPolygons = mesh.lastBuild().polygons;
    if (!build.navMeshBuilt) {
        result.error = "the navigation mesh could not be built";
        return result;
    }

    engine.RunFrames(options_.warmupFrames, kFrameTime);
    std::vector<double> frameMs;
    frameMs.reserve(static_cast<size_t>(std::max(options_.frames, 0)));
    const uint64_t allocationsBefore = bench::AllocationCount();
    for (int i = 0; i < options_.frames; ++i) {
        auto start = Clock::now();
        engine.Step(kFrameTime);
        frameMs.push_back(Ms(Clock::now() - start));
    }
    if (options_.frames > 0)
        result.allocationsPerFrame = static_cast<double>(bench::AllocationCount() - allocationsBefore) / options_.frames;
    std::tie(result.frameMsMedian, result.frameMsP99) = MedianAndP99(std::move(frameMs));

    // The benchmark rays are against the level geometry only, so that what they hit does
    // not depend on where the player happens to stand.
    const LayerMask world = LayerMask::GetMask("Default");
    const std::vector<PeerRay> rays = MakePeerRays();
    int hits = 0;
    for (const PeerRay& r : rays) hits += Physics::Raycast(r.origin, r.direction, kPeerRayLength, world) ? 1 : 0;
    result.rayHitFraction = static_cast<double>(hits) / static_cast<double>(rays.size());

    long sink = 0;
    auto rayStart = Clock::now();
    for (int i = 0; i < options_.rayCalls; ++i) {
        const PeerRay& r = rays[static_cast<size_t>(i) % rays.size()];
        RaycastHit hit;
        if (Physics::Raycast(r.origin, r.direction, kPeerRayLength, world, hit)) sink += hit.distance > 9 ? 1 : 0;
    }
    if (options_.rayCalls > 0) result.rayNs = Ms(Clock::now() - rayStart) * 1e6 / options_.rayCalls;

    NavMeshPath path;
    mesh.CalculatePath(data_.pathFrom, data_.pathTo, path);
    result.pathAcrossStatus = StatusName(path.status);
    result.pathAcrossCorners = path.corners.size();
    result.pathAcrossLength = path.Length();
    auto pathStart = Clock::now();
    for (int i = 0; i < options_.pathCalls; ++i) {
        mesh.CalculatePath(data_.pathFrom, data_.pathTo, path);
        sink += static_cast<long>(path.corners.size());
    }
    if (options_.pathCalls > 0) result.pathUs = Ms(Clock::now() - pathStart) * 1e3 / options_.pathCalls;

    gSink = sink;

    result.peakRssKb = PeakRssKb();
    result.ok = true;
    return result;
}

std::string PeerResult::ToJson() const {
    nlohmann::ordered_json j;
    j["scene"] = "peer-scene";
    j["engine"] = "ocels";
    j["ok"] = ok;
    if (!error.empty()) j["error"] = error;
    j["cores"] = cores;
    j["warmup_frames"] = options.warmupFrames;
    j["frames"] = options.frames;
    j["frame_ms_median"] = frameMsMedian;
    j["frame_ms_p99"] = frameMsP99;
    j["allocations_per_frame"] = allocationsPerFrame;
    j["ray_calls"] = options.rayCalls;
    j["ray_ns"] = rayNs;
    j["path_calls"] = options.pathCalls;
    j["path_across_us"] = pathUs;
    j["navmesh_build_ms"] = navMeshBuildMs;
    j["navmesh_polygons"] = navMeshPolygons;
    j["peak_rss_kb"] = peakRssKb;
    j["rays_cast"] = counters.raysCast;
    j["rays_saw_player"] = counters.raysSawPlayer;
    j["monster_paths"] = counters.monsterPaths;
    j["catches"] = counters.catches;
    j["timer_firings"] = counters.timerFirings;
    j["highlight_flips"] = counters.highlightFlips;
    j["ray_hit_fraction"] = rayHitFraction;
    j["path_across_status"] = pathAcrossStatus;
    j["path_across_corners"] = pathAcrossCorners;
    j["path_across_length"] = pathAcrossLength;
    return j.dump();
}

}  // namespace ocels::peer
