#pragma once
// Game time. The engine advances it once per frame; headless runs use a fixed frame
// time, so a run with a seed is the same frame for frame.
#include <cstdint>

namespace ocels {

struct TimeState {
    double time = 0;
    double realTime = 0;
    double levelLoadTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    // Seconds of game time (scaled) since the engine started.
    static float time() { return static_cast<float>(s_.time); }
    static double timeAsDouble() { return s_.time; }
    static float deltaTime() { return s_.deltaTime; }
    static float unscaledDeltaTime() { return s_.unscaledDeltaTime; }
    static float fixedDeltaTime() { return s_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s_.fixedDeltaTime = dt; }
    static float timeScale() { return s_.timeScale; }
    static void SetTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }
    // Seconds of game time since the active scene was loaded.
    static float timeSinceLevelLoad() { return static_cast<float>(s_.time - s_.levelLoadTime); }
    // Seconds of real (unscaled) time since the engine started.
    static float realtimeSinceStartup() { return static_cast<float>(s_.realTime); }
    static double realtimeAsDouble() { return s_.realTime; }
    static uint64_t frameCount() { return s_.frameCount; }
    // True while fixed steps run (FixedUpdate, physics, triggers).
    static bool inFixedStep() { return s_.inFixedStep; }

    // Engine side.
    using State = TimeState;
    static State& state() { return s_; }
    static void Reset() { s_ = State{}; }

private:
    static inline State s_{};
};

}  // namespace ocels
