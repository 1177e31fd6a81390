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

// The most a script or a flag may ask for: a day of game time, or its frames at 60 a
// second; places within 100 km of the origin; turns of ten full circles.
inline constexpr float kMaxRunSeconds = 86400.0f;
inline constexpr int kMaxRunFrames = 86400 * 60;
inline constexpr float kMaxMetres = 100000.0f;
inline constexpr float kMaxDegrees = 3600.0f;

// Seconds of game time as a whole number of frames (at least one for a positive time);
// times beyond kMaxRunSeconds count as that.
int FramesFor(float seconds, float frameTime);
// Parses a finite float argument; false when it is not a number.
bool ParseFloat(const std::string& text, float& out);
// Parses a number from `min` to `max`; false when it is not one or lies outside.
bool ParseNumber(const std::string& text, float min, float max, float& out);
// Parses a whole number (decimal digits, an optional minus) from `min` to `max`.
bool ParseWhole(const std::string& text, int min, int max, int& out);

}  // namespace ocels
