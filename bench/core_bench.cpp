// Costs of the engine core's hot paths: a bus post and a timed-task resume.
// BM_PlainLoopTenFunctions is what a post is held against: the same ten observers called
// from a bare vector of std::function.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Task.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using namespace ocels;

static void BM_PostTenObservers(benchmark::State& state) {
    int sum = 0;
    for (int i = 0; i < 10; ++i) MessageBus::AddListener(1, [&sum] { sum++; });
    for (auto _ : state) MessageBus::Post(1);
    benchmark::DoNotOptimize(sum);
    MessageBus::Clear();
}
BENCHMARK(BM_PostTenObservers);

static void BM_PlainLoopTenFunctions(benchmark::State& state) {
    int sum = 0;
    std::vector<std::function<void()>> observers;
    for (int i = 0; i < 10; ++i) observers.emplace_back([&sum] { sum++; });
    benchmark::DoNotOptimize(observers.data());
    for (auto _ : state)
        for (size_t i = observers.size(); i-- > 0;) observers[i]();
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PlainLoopTenFunctions);

static void BM_PostIntTenObservers(benchmark::State& state) {
    int sum = 0;
    for (int i = 0; i < 10; ++i) MessageBus::AddListener<int>(2, [&sum](int v) { sum += v; });
    for (auto _ : state) MessageBus::Post(2, 3);
    benchmark::DoNotOptimize(sum);
    MessageBus::Clear();
}
BENCHMARK(BM_PostIntTenObservers);

namespace {
class Host : public Component {
    OCELS_COMPONENT(Host)
};
Task Loop(long& n) {
    while (true) {
        ++n;
        co_await NextFrame();
    }
}
}  // namespace

// One frame with 1000 tasks each resumed once; the figure per task is time / 1000.
static void BM_TaskResume1000(benchmark::State& state) {
    Log::SetConsoleLevel(Log::Level::Warn);
    Engine engine;
    Engine::RegisterScene("Bench", [](Scene& s) { s.CreateObject("Host").AddComponent<Host>(); });
    engine.LoadSceneNow("Bench");
    auto* host = engine.activeScene()->Find("Host")->GetComponent<Host>();
    long n = 0;
    for (int i = 0; i < 1000; ++i) host->StartCoroutine(Loop(n));
    for (auto _ : state) engine.Step(1.0f / 60.0f);
    state.SetItemsProcessed(n);
}
BENCHMARK(BM_TaskResume1000);

BENCHMARK_MAIN();
