#pragma once
// Records what the game asked of the screen fader: each change of its wanted state
// (`fadeIn`), sampled once per frame after LateUpdate, with the frame's game time. Only
// for test executables that link the game libraries.
//
//   test::ScreenFadeRecorder recorder{engine};
//   ... kill the player ...
//   EXPECT_FALSE(recorder.fades.back().fadeIn);
#include "effects/ScreenFader.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

#include <vector>

namespace ocels::test {

class ScreenFadeRecorder {
public:
    struct Fade {
        float time;
        bool fadeIn;
    };

    explicit ScreenFadeRecorder(Engine& engine) {
        engine.onLateFrame.push_back([this] { Sample(); });
    }
    ScreenFadeRecorder(const ScreenFadeRecorder&) = delete;
    ScreenFadeRecorder& operator=(const ScreenFadeRecorder&) = delete;

    // The wanted states in the order they came.
    std::vector<bool> values() const {
        std::vector<bool> out;
        for (const Fade& f : fades) out.push_back(f.fadeIn);
        return out;
    }

    std::vector<Fade> fades;

private:
    void Sample() {
        // A scene's fader exists once something asked for it; a new one wants the picture
        // visible, so a change is anything else than the last recorded state.
        if (!ScreenFader::HasInstance()) return;
        const bool now = ScreenFader::Instance().fadeIn;
        if (now != (fades.empty() ? true : fades.back().fadeIn)) fades.push_back({Time::time(), now});
    }
};

}  // namespace ocels::test
