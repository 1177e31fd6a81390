// Save files: the cost of a crash-safe save and of a load, and 200 rounds of a writer
// killed with SIGKILL at random moments (the counter "bad" must stay 0).
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveFile.h"
#include "tests/support/SaveKillRounds.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

using namespace ocels;

// Sets indexes 0, 3, 6 and so on up to 45, which makes 16 of the 48 flags true.
std::vector<bool> OwnedList() {
    std::vector<bool> v(48);
    for (size_t i = 0; i < v.size(); i += 3) v[i] = true;
    return v;
}

// The list is built before the loop, so the timing covers the save alone. The override is cleared
// while the folder still exists, because dir is destroyed after the last statement.
static void BM_SaveOwnedList(benchmark::State& state) {
    test::TempDir dir{"ocels-bench-save"};
    DataFolder::SetOverride(dir.path());
    const auto list = OwnedList();
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Save("/savedGame99.gd", list));
    DataFolder::SetOverride({});
}
BENCHMARK(BM_SaveOwnedList)->Unit(benchmark::kMicrosecond);

// One save ahead of the loop gives the timed loads a file to read; it holds 75 floats.
static void BM_LoadScores(benchmark::State& state) {
    test::TempDir dir{"ocels-bench-save"};
    DataFolder::SetOverride(dir.path());
    SaveFile::Save("/savedGameT.gd", std::vector<float>(75, 90000.0f));
    for (auto _ : state) benchmark::DoNotOptimize(SaveFile::Load<std::vector<float>>("/savedGameT.gd"));
    DataFolder::SetOverride({});
}
BENCHMARK(BM_LoadScores)->Unit(benchmark::kMicrosecond);

static void BM_KillRounds(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Error);
    int bad = 0, rounds = 0;
    for (auto _ : state) {
        test::TempDir dir{"ocels-bench-kill"};
        DataFolder::SetOverride(dir.path());
        test::SaveKillRounds kill(std::random_device{}());
        kill.Start();
        // The index i starts again with each benchmark iteration and names the round in the error
        // output, while rounds runs on and feeds the counter.
        for (int i = 0; i < state.range(0); ++i, ++rounds)
            if (auto failure = kill.Round()) {
                ++bad;
                std::cerr << "round " << i << ": " << *failure << "\n";
            }
        DataFolder::SetOverride({});
    }
    state.counters["rounds"] = rounds;
    state.counters["bad"] = bad;
}
// Arg(200) arrives as state.range(0). Iterations(1) stops the library from repeating the loop to
// gather time, so a run is 200 rounds.
BENCHMARK(BM_KillRounds)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
