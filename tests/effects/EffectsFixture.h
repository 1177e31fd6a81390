#pragma once
// Screen effect tests: a live engine stepped at 1/60 s with fresh global shader values,
// input (a 1280 x 720 screen), selection, stored options and audio.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/store/MemoryPrefs.h"
#include "rules/GlobalState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

namespace ocels::test {

class EffectsTest : public GameStateTest {
protected:
    EffectsTest() { ResetAll(); }
    ~EffectsTest() override { ResetAll(); }

    static void ResetAll() {
        Shader::ResetGlobals();
        Time::SetFixedDeltaTime(0.02f);
    }

    // An enabled camera on a new object of the scene being built.
    static Camera& AddCamera(Scene& s, const std::string& name, const std::string& tag = "Untagged") {
        GameObject& o = s.CreateObject(name);
        o.SetTag(tag);
        return o.AddComponent<Camera>();
    }

    RecordingAudioBackend& sounds() { return *Audio::recorder(); }

    ScopedMemoryPrefs prefs;
};

}  // namespace ocels::test
