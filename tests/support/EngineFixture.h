#pragma once
// A live engine with an empty scene, stepped at a fixed 1/60 s.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ocels::test {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // Loads a fresh scene built by `build` (objects created there get Awake when it finishes).
    Scene& LoadScene(const std::function<void(Scene&)>& build = {}, const std::string& name = "Test") {
        Engine::RegisterScene(name, [build](Scene& s) {
            if (build) build(s);
        });
        engine.LoadSceneNow(name);
        return *engine.activeScene();
    }
    Scene& scene() { return *engine.activeScene(); }
    void Frames(int n) { engine.RunFrames(n, kDt); }
    void Seconds(float s) { engine.RunSeconds(s, kDt); }

    Engine engine;
};

}  // namespace ocels::test
