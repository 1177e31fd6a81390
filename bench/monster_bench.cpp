// The monster's cost in the Mansion: one sight ray, a whole frame while Rizuzi patrols
// and while it chases (its tasks, the sight ray every 0.1 s, the agent's walk and path
// requests), against the same frame with no monster awake.
#include "bench/support/MansionChase.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>

namespace ocels {
namespace {

using namespace bench;

// One sight ray across the ballroom to the player, and one that a wall stops.
void BM_SightRay(benchmark::State& state) {
    Mansion m(1, state.range(0) ? kBallroomPlayer : kAtticCorner);
    Mansion::Send(*m.monsters[0], 2);
    Physics::SyncTransforms();
    bool seen = false;
    if (m.monsters[0]->RaycastPlayer() != (state.range(0) != 0)) state.SkipWithError("the ray's premise does not hold");
    for (auto _ : state) benchmark::DoNotOptimize(seen = m.monsters[0]->RaycastPlayer());
    state.counters["seen"] = seen;
}
BENCHMARK(BM_SightRay)->Arg(1)->Arg(0)->ArgName("inView");

// A whole headless frame while the monsters patrol the Mansion's nodes and look every
// 0.1 s; 0 monsters is the frame without them. The player waits in an attic corner; a
// monster that finds it anyway is sent back to patrolling.
void BM_MansionFramePatrolling(benchmark::State& state) {
    Mansion m(static_cast<int>(state.range(0)), kAtticCorner);
    int resets = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        for (BenchRizuzi* r : m.monsters)
            if (r->CurrentState() != State::Patrolling) {
                ++resets;
                r->Resume(State::Patrolling);
            }
    }
    state.counters["resets"] = resets;
}
BENCHMARK(BM_MansionFramePatrolling)->Arg(0)->Arg(1)->Arg(15)->ArgName("monsters");

// A whole headless frame while the monsters chase the player across the ballroom: a sight
// ray and a new destination every 0.1 s each. Before one can reach the player it is put
// back across the room. 0 monsters is the frame with the player there and nobody chasing.
void BM_MansionFrameChasing(benchmark::State& state) {
    Mansion m(static_cast<int>(state.range(0)), kBallroomPlayer);
    m.StartChase();
    long chasing = 0, samples = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        samples += static_cast<long>(m.monsters.size());
        chasing += m.KeepChasing();
    }
    if (!m.monsters.empty() && chasing * 2 < samples) state.SkipWithError("the monsters did not keep chasing");
    state.counters["chasingShare"] = samples ? static_cast<double>(chasing) / static_cast<double>(samples) : 0.0;
}
BENCHMARK(BM_MansionFrameChasing)->Arg(0)->Arg(1)->Arg(15)->ArgName("monsters");

}  // namespace
}  // namespace ocels

BENCHMARK_MAIN();
