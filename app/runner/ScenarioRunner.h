#pragma once
// Runs a scenario against a live engine at a fixed frame time.
#include "app/runner/Scenario.h"

#include <functional>
#include <optional>
#include <string>

namespace ocels {

class Engine;

class ScenarioRunner {
public:
    ScenarioRunner(Engine& engine, float frameTime, std::function<void()> printDump);
    // Runs every step; an error names the file and line of the failing step.
    std::optional<std::string> Run(const Scenario& scenario);
    // Steps the game with the held keys and walk axes of the running scenario.
    void RunFrames(int frames);

    // The steps every scenario has: load, wait, frames, hold, walk, look, tap, press, dump, expect-scene.
    static void RegisterCoreSteps();

private:
    Engine& engine_;
    float frameTime_;
    std::function<void()> printDump_;
};

// Seconds of game time as a whole number of frames (at least one for a positive time).
int FramesFor(float seconds, float frameTime);
// Parses a float argument; false when it is not a number.
bool ParseFloat(const std::string& text, float& out);

}  // namespace ocels
