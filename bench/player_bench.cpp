// The player's cost per frame in the Mansion: walking (capsule sweeps against the level),
// looking, and a tap at the crosshair every frame.
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/level/LevelScenes.h"
#include "game/RegisterGame.h"

#include <benchmark/benchmark.h>

namespace ocels {
namespace {

bool LoadMansion(Engine& engine) {
    Log::SetConsoleLevel(Log::Level::Error);
    RegisterGame(GamePart::Player);
    if (!LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level")) return false;
    return engine.LoadSceneNow("Mansion");
}

// A frame of the whole game loop while the player walks and turns: it slides along walls
// and climbs the grand stair as it goes round.
void BM_MansionWalkFrame(benchmark::State& state) {
    Engine engine;
    if (!LoadMansion(engine)) {
        state.SkipWithError("the Mansion does not load");
        return;
    }
    engine.RunFrames(30);
    for (auto _ : state) {
        Input::state().move = {0.3f, 1.0f};
        Input::state().turn = {0.4f, 0.0f};
        Input::state().pointerDown = state.range(0) != 0;
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_MansionWalkFrame)->Arg(0)->Arg(1)->ArgName("tap");

}  // namespace
}  // namespace ocels

BENCHMARK_MAIN();
