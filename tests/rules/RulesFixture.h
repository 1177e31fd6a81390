#pragma once
// A live engine plus fresh global state for the rules' tests: memory preference stores,
// GlobalState at its initial values, a recording analytics service and the service slots
// recording what they were given.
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
        ServiceSeams::masterVolume = [this](float v) { masterVolume.push_back(v); };
        ServiceSeams::playlistVolume = [this](float v) { playlistVolume.push_back(v); };
    }
    ~RulesTest() override {
        ServiceSeams::Reset();
        GlobalState::ResetForTests();
    }

    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    std::vector<bool> fadeIn;
    std::vector<float> masterVolume, playlistVolume;
};

}  // namespace ocels::test
