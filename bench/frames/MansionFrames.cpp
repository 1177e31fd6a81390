// Steady Mansion frames, headless: Rizuzi chasing the player across the ballroom (every
// prop live), after a warm-up. Prints one JSON line: the frame time median, p99 and worst
// (ms, wall and the thread's CPU time), and the heap allocations per frame (counted by a
// replaced operator new).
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
#include <array>
#include <chrono>
#include <ctime>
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
    // Wall time, and the thread's own CPU time, which leaves out the time the run waited for
    // a core on a busy machine (page faults and other kernel work for the frame still count).
    std::vector<double> ms(static_cast<size_t>(frames)), cpuMs(static_cast<size_t>(frames));
    auto threadMs = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    };
    const uint64_t allocationsBefore = AllocationCount();
    long chasing = 0;
    for (int i = 0; i < frames; ++i) {
        auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadMs();
        m.engine.Step(kDt);
        cpuMs[static_cast<size_t>(i)] = threadMs() - cpuStart;
        ms[static_cast<size_t>(i)] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        chasing += m.KeepChasing();
    }
    const uint64_t allocations = AllocationCount() - allocationsBefore;

    auto ranks = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        auto at = [&](double q) { return v.empty() ? 0.0 : v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))]; };
        return std::array<double, 3>{at(0.5), at(0.99), v.empty() ? 0.0 : v.back()};
    };
    const auto wall = ranks(ms), cpu = ranks(cpuMs);
    nlohmann::json j{
        {"frames", frames},
        {"monsters", monsters},
        {"frameMsMedian", wall[0]},
        {"frameMsP99", wall[1]},
        {"frameMsMax", wall[2]},
        {"frameCpuMsMedian", cpu[0]},
        {"frameCpuMsP99", cpu[1]},
        {"frameCpuMsMax", cpu[2]},
        {"allocationsPerFrame", frames ? static_cast<double>(allocations) / frames : 0.0},
        {"chasingShare", frames && monsters ? static_cast<double>(chasing) / (static_cast<double>(frames) * monsters) : 0.0},
    };
    std::cout << j.dump() << "\n";
    return 0;
}
