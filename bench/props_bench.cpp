// What the Mansion's doors and furniture cost per frame: the player walks to and fro
// through the hall's double door into the dining room (its trigger, the leaves' tweens, the
// door's solid switching), with the level's props and without them. Also the load.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelScenes.h"
#include "game/RegisterGame.h"
#include "player/PlayerManager.h"

#include <benchmark/benchmark.h>

namespace ocels {
namespace {

bool LoadMansion(Engine& engine, bool props) {
    Log::SetConsoleLevel(Log::Level::Error);
    LevelKinds::Clear();
    RegisterGame(props ? GamePart::Player | GamePart::Props : GamePart::Player);
    if (!LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level")) return false;
    return engine.LoadSceneNow("Mansion");
}

void BM_MansionThroughADoorFrame(benchmark::State& state) {
    Engine engine;
    if (!LoadMansion(engine, state.range(0) != 0)) {
        state.SkipWithError("the Mansion does not load");
        return;
    }
    engine.RunFrames(30);
    auto* player = PlayerManager::Instance().Player()->GetComponent<FirstPersonController>();
    player->SetPosition({16.5f, 0.0f, 6.0f});
    int frame = 0;
    for (auto _ : state) {
        // Three seconds west through the door, three back.
        const float way = (frame++ / 180) % 2 == 0 ? -1.0f : 1.0f;
        player->Move({way * player->moveSpeed / 60.0f, -0.02f, 0.0f});
        engine.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_MansionThroughADoorFrame)->Arg(0)->Arg(1)->ArgName("props");

void BM_MansionLoad(benchmark::State& state) {
    for (auto _ : state) {
        Engine engine;
        if (!LoadMansion(engine, state.range(0) != 0)) state.SkipWithError("the Mansion does not load");
    }
}
BENCHMARK(BM_MansionLoad)->Arg(0)->Arg(1)->ArgName("props")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ocels

BENCHMARK_MAIN();
