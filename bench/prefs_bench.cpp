// Costs of the preference stores on the real SQLite database in a temporary folder: a set
// is a synced transaction, a get a prepared lookup; the protected store adds its signature.
#include "engine/core/Log.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/SecurePrefs.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace ocels;

namespace {

// A database in a fresh folder, installed behind both facades, with a few hundred keys.
struct Fixture {
    Fixture() {
        Log::SetConsoleLevel(Log::Level::Warn);
        prefs = PrefsDatabase::Open(dir.path());
        prefs->Install();
        for (int i = 0; i < kKeys; ++i) {
            keys.push_back("KEY_" + std::to_string(i));
            PlayerPrefs::SetInt(keys.back(), i);
            PlayerPrefs::SetString("S" + keys.back(), "03/02/2024");
            SecurePrefs::SetInt(keys.back(), i);
        }
    }
    static constexpr int kKeys = 200;
    test::TempDir dir{"ocels-prefs-bench"};
    std::unique_ptr<PrefsDatabase> prefs;
    std::vector<std::string> keys;
};

}  // namespace

static void BM_PlainSetInt(benchmark::State& state) {
    Fixture f;
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt(f.keys[static_cast<size_t>(i % Fixture::kKeys)], i);
        ++i;
    }
}
BENCHMARK(BM_PlainSetInt)->Unit(benchmark::kMicrosecond);

static void BM_PlainSetFloat(benchmark::State& state) {
    Fixture f;
    float v = 0;
    for (auto _ : state) PlayerPrefs::SetFloat("musicVolume", v += 0.01f);
}
BENCHMARK(BM_PlainSetFloat)->Unit(benchmark::kMicrosecond);

static void BM_PlainGetInt(benchmark::State& state) {
    Fixture f;
    int i = 0;
    long sum = 0;
    for (auto _ : state) sum += PlayerPrefs::GetInt(f.keys[static_cast<size_t>(i++ % Fixture::kKeys)]);
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PlainGetInt);

static void BM_PlainGetString(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetString("SKEY_7"));
}
BENCHMARK(BM_PlainGetString);

static void BM_PlainGetMissing(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetFloat("MANSION_NORMAL_TIME", 9999.0f));
}
BENCHMARK(BM_PlainGetMissing);

static void BM_SecureSetInt(benchmark::State& state) {
    Fixture f;
    int i = 0;
    for (auto _ : state) SecurePrefs::SetInt("COINS", i++);
}
BENCHMARK(BM_SecureSetInt)->Unit(benchmark::kMicrosecond);

static void BM_SecureGetInt(benchmark::State& state) {
    Fixture f;
    SecurePrefs::SetInt("COINS", 1250);
    long sum = 0;
    for (auto _ : state) sum += SecurePrefs::GetInt("COINS");
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_SecureGetInt);

// Start-up: opening the database, with its integrity check, and the key.
static void BM_OpenDatabase(benchmark::State& state) {
    Fixture f;
    f.prefs.reset();
    for (auto _ : state) benchmark::DoNotOptimize(PrefsDatabase::Open(f.dir.path()));
}
BENCHMARK(BM_OpenDatabase)->Unit(benchmark::kMicrosecond);

// For scale: the memory store game tests use.
static void BM_MemorySetGetInt(benchmark::State& state) {
    ScopedMemoryPrefs prefs;
    int i = 0;
    for (auto _ : state) {
        PlayerPrefs::SetInt("PLAY_COUNTER", ++i);
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("PLAY_COUNTER"));
    }
}
BENCHMARK(BM_MemorySetGetInt);

// One analytics event with the common parameters, into the recording fake.
static void BM_CustomEventToFake(benchmark::State& state) {
    FakeAnalytics analytics;
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics)};
    for (auto _ : state) {
        CustomEvents::SendEvent("Coins", {"Earned", 40});
        analytics.Clear();
    }
}
BENCHMARK(BM_CustomEventToFake);

BENCHMARK_MAIN();
