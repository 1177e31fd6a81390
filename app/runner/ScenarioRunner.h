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
    // `stepFrame` runs one frame and answers false once the run is over; by default it is
    // the engine's fixed step (the window's front end passes its own, which also draws).
    ScenarioRunner(Engine& engine, float frameTime, std::function<void()> printDump,
                   std::function<bool()> stepFrame = {});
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
    std::function<bool()> stepFrame_;
};

// Seconds of game time as a whole number of frames (at least one for a positive time).
int FramesFor(float seconds, float frameTime);
// Parses a float argument; false when it is not a number.
bool ParseFloat(const std::string& text, float& out);

}  // namespace ocels
