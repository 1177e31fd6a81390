#pragma once
// `ocels --headless --autoplay`: the bot plays one whole game on the selection given by
// the flags, from the menu to where the game ends (the results, the game-over screen or
// the menu), and reports it as one JSON line.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace ocels {

class Engine;

struct AutoplayReport {
    std::string outcome = "unfinished";  // "won", "died", "timeout" or "unfinished" (it never started)
    std::string level, monster, mode, difficulty;
    uint64_t seed = 0;
    float gameTime = 0;        // seconds the game lasted, as the game counts it
    int bags = 0;              // bags collected
    int bagsToCollect = 0;
    int coinsBefore = 0, coinsAfter = 0;
    std::string scene;         // where it ended
    int frames = 0;            // frames stepped in the level and after it
    double wallSeconds = 0;    // wall time of those frames
    int loadFrames = 0;        // transit screen to the first playable frame
    double loadWallSeconds = 0;
    int taps = 0;
    int givenUp = 0;           // bags it could not reach or tap
    int potions = 0;           // potions it drank
    std::vector<std::string> portraits;  // turned, in order, to reach a bag behind a wardrobe
    std::string error;         // why it could not start

    nlohmann::json ToJson() const;
};

class Autoplay {
public:
    struct Options {
        float frameTime = 1.0f / 60.0f;
        float maxGameSeconds = 1200.0f;  // game time after which it stops trying
        float deathWait = 20.0f;         // game time after a death for the road to go on
        uint64_t seed = 0;
        std::ostream* trace = nullptr;   // a line per change of activity, and one a second
    };

    // Starts the game through the menu (`choose` writes the selection once the menu is up),
    // plays it and follows the road to its end.
    static AutoplayReport Play(Engine& engine, const Options& options, const std::function<void()>& choose);
};

}  // namespace ocels
