// Steady Mansion frames, headless: Rizuzi chasing the player across the ballroom (every
// prop live), after a warm-up. Prints one JSON line: the frame time median, p99 and worst
// (ms), and the heap allocations per frame (counted by a replaced operator new).
//
//   bench_mansion_frames [--frames N] [--warmup N] [--monsters N]
//
// Every count may be small, so instruction counts can be taken as the difference of two
// runs under callgrind (e.g. --frames 1200 and --frames 200: the difference over 1000).
#include "bench/support/CountingAllocator.h"
#include "bench/support/MansionChase.h"
#include "engine/core/GameObject.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <iostream>

int main(int argc, char** argv) {
    using namespace ocels;
    using namespace ocels::bench;
    int frames = 10000, warmup = 300, monsters = 1;
    CLI::App app{"Steady Mansion frames with Rizuzi chasing"};
    app.add_option("--frames", frames, "Measured frames")->check(CLI::NonNegativeNumber);
    app.add_option("--warmup", warmup, "Frames before measuring")->check(CLI::NonNegativeNumber);
    app.add_option("--monsters", monsters, "Monsters awake and chasing")->check(CLI::NonNegativeNumber);
    CLI11_PARSE(app, argc, argv);

    Mansion m(monsters, kBallroomPlayer);
    m.StartChase();
    for (int i = 0; i < warmup; ++i) {
        m.engine.Step(kDt);
        m.KeepChasing();
    }
    std::vector<double> ms(static_cast<size_t>(frames));
    const uint64_t allocationsBefore = AllocationCount();
    long chasing = 0;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        m.engine.Step(kDt);
        ms[static_cast<size_t>(i)] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        chasing += m.KeepChasing();
    }
    const uint64_t allocations = AllocationCount() - allocationsBefore;

    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    auto rank = [&](double q) { return sorted.empty() ? 0.0 : sorted[std::min(sorted.size() - 1, static_cast<size_t>(q * static_cast<double>(sorted.size())))]; };
    nlohmann::json j{
        {"frames", frames},
        {"monsters", monsters},
        {"frameMsMedian", rank(0.5)},
        {"frameMsP99", rank(0.99)},
        {"frameMsMax", sorted.empty() ? 0.0 : sorted.back()},
        {"allocationsPerFrame", frames ? static_cast<double>(allocations) / frames : 0.0},
        {"chasingShare", frames && monsters ? static_cast<double>(chasing) / (static_cast<double>(frames) * monsters) : 0.0},
    };
    std::cout << j.dump() << "\n";
    return 0;
}
