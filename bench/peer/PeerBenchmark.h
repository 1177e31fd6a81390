#pragma once
// Runs the shared benchmark scene: a fixed frame time, warm-up frames, measured frames,
// then the ray and path micro-benchmarks; the result prints as one JSON line.
#include "bench/peer/PeerCounters.h"
#include "bench/peer/PeerSceneData.h"

#include <string>

namespace ocels::peer {

struct PeerOptions {
    int warmupFrames = 120;
    int frames = 3600;
    int rayCalls = 100000;
    int pathCalls = 1000;
    uint64_t seed = 1;
};

struct PeerResult {
    bool ok = false;
    std::string error;
    PeerOptions options;
    double frameMsMedian = 0;
    double frameMsP99 = 0;
    double allocationsPerFrame = 0;  // heap allocations in a measured frame
    double rayNs = 0;          // per call
    double pathUs = 0;         // per call
    double navMeshBuildMs = 0;
    int navMeshPolygons = 0;
    long peakRssKb = 0;
    PeerCounters counters;
    double rayHitFraction = 0;  // of the 1000 benchmark rays
    std::string pathAcrossStatus;
    size_t pathAcrossCorners = 0;
    double pathAcrossLength = 0;
    unsigned cores = 0;

    // One line of JSON, keys in a fixed order.
    std::string ToJson() const;
};

class PeerBenchmark {
public:
    PeerBenchmark(PeerSceneData data, PeerOptions options) : data_(std::move(data)), options_(options) {}

    PeerResult Run();

private:
    PeerSceneData data_;
    PeerOptions options_;
};

}  // namespace ocels::peer
