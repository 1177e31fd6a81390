#pragma once
// A live engine plus fresh global state for the rules' tests: memory preference stores,
// GlobalState at its initial values, a recording analytics service, the audio package at
// its defaults and the fader slot recording what it was given.
#include "engine/audio/Audio.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/store/MemoryPrefs.h"
#include "rules/GlobalState.h"
#include "rules/ServiceSeams.h"
#include "tests/support/EngineFixture.h"

#include <vector>

namespace ocels::test {

class RulesTest : public EngineTest {
protected:
    RulesTest() {
        GlobalState::ResetForTests();
        ServiceSeams::Reset();
        ServiceSeams::screenFadeIn = [this](bool v) { fadeIn.push_back(v); };
        Audio::Reset();
    }
    ~RulesTest() override {
        ServiceSeams::Reset();
        GlobalState::ResetForTests();
        Audio::Reset();
    }

    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    std::vector<bool> fadeIn;
};

}  // namespace ocels::test
