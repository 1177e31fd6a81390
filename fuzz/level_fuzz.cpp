// The level parser and builder on arbitrary text: a level that parses is built into a scene
// with every game kind registered, and its objects get their first frames.
#include "fuzz/FuzzGame.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ocels;
    auto& game = fuzz::TheGame();
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Placed in the levels folder, so `include kinds.inc` finds the game's kinds.
    static const std::string file = LevelScenes::LevelsDir() + "/fuzz-input.level";
    auto level = std::make_shared<LevelData>(LevelParser::ParseText(text, file));
    if (!level->errors.empty()) return 0;
    Engine::RegisterScene("FuzzLevel", [level](Scene& scene) { LevelBuilder::Build(level, scene); });
    game.engine->LoadSceneNow("FuzzLevel");
    for (int i = 0; i < 3; ++i) game.engine->Step(1.0f / 60.0f);
    return 0;
}
