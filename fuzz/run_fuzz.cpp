// A scenario run against the live game: parsed, then every step run from the menu loader,
// with a budget of frames per input so a long wait cannot stall the fuzzer.
#include "fuzz/FuzzGame.h"
#include "app/runner/Scenario.h"
#include "app/runner/ScenarioRunner.h"
#include "rules/GlobalState.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ocels;
    auto& game = fuzz::TheGame();
    std::string error;
    auto scenario = ParseScenario(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
    if (!scenario) return 0;
    GlobalState::ResetForTests();
    Engine& engine = *game.engine;
    engine.LoadSceneNow(GameBoot::kFirstScene);
    constexpr int kFrameBudget = 900;
    int frames = 0;
    ScenarioRunner runner(engine, 1.0f / 60.0f, [] {}, [&] {
        if (++frames > kFrameBudget) return false;
        engine.Step(1.0f / 60.0f);
        return true;
    });
    runner.Run(*scenario);
    return 0;
}
