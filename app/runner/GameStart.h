#pragma once
// Starts a game the way a player does: the menu (through the menu loader when another
// scene runs), the selection, Play, the transit screen, the level. Shared by the
// `start-game` scenario step and the autoplay bot.
#include <functional>
#include <optional>
#include <string>

namespace ocels {

class Engine;

struct GameStartReport {
    std::string level;           // the scene of the level that now runs
    int loadFrames = 0;          // frames from the transit screen to the first playable frame
    double loadWallSeconds = 0;  // the same in wall time
};

// Opens the menu, lets `choose` write the selection once the menu is up (the menu opens
// on the default game), presses Play and steps frames with `runFrames` until the chosen
// level has run its first frame. On failure says why.
std::optional<std::string> StartGame(Engine& engine, const std::function<void()>& choose,
                                     const std::function<void(int)>& runFrames, GameStartReport* report = nullptr);

// Registers `start-game level=L monster=M mode=MODE difficulty=D`.
void RegisterGameSteps();

}  // namespace ocels
