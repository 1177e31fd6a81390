// Steady frames of a Mansion game with every kind of the game registered, headless: the
// player stands in the entrance hall, Rizuzi asleep in the ballroom, every prop of the
// level live (the lamps, televisions and shaking items listen for the floors, the portals
// hum, the map and the clocks wait). Counted under callgrind by props-callgrind, which
// runs it on a level file as it is and as it was before the house's props and mechanisms.
//
//   bench_props_frames [--level FILE] [--frames N]
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/level/LevelScenes.h"
#include "engine/store/DataFolder.h"
#include "game/RegisterGame.h"
#include "rules/GlobalState.h"
#include "tests/support/TempDir.h"

#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace ocels;
    std::string level = std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level";
    int frames = 600;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--level") level = argv[i + 1];
        else if (flag == "--frames") frames = std::atoi(argv[i + 1]);
    }
    Log::SetConsoleLevel(Log::Level::Error);
    test::TempDir data("ocels-props-frames");
    DataFolder::SetOverride(data.path());
    GlobalState::ResetForTests();
    GlobalState::enemy = Enemy::Rizuzi;
    Engine engine;
    RegisterGame();
    if (!LevelScenes::RegisterFile(level) || !engine.LoadSceneNow("Mansion")) {
        std::cerr << "the Mansion does not load from " << level << "\n";
        return 1;
    }
    for (int i = 0; i < frames; ++i) engine.Step(1.0f / 60.0f);
    std::cout << frames << " frames\n";
    return 0;
}
