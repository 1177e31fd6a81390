#pragma once
// A live engine plus fresh global state for the rules' tests: memory preference stores,
// GlobalState at its initial values and the service slots recording what they were given.
#include "engine/store/MemoryPrefs.h"
#include "rules/GlobalState.h"
#include "rules/ServiceSeams.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace ocels::test {

class RulesTest : public EngineTest {
protected:
    struct Event {
        std::string name;
        AnalyticsArgs args;
    };

    RulesTest() {
        GlobalState::ResetForTests();
        ServiceSeams::Reset();
        ServiceSeams::analyticsEvent = [this](const std::string& name, const AnalyticsArgs& args) {
            events.push_back({name, args});
        };
        ServiceSeams::screenFadeIn = [this](bool v) { fadeIn.push_back(v); };
        ServiceSeams::masterVolume = [this](float v) { masterVolume.push_back(v); };
        ServiceSeams::playlistVolume = [this](float v) { playlistVolume.push_back(v); };
    }
    ~RulesTest() override {
        ServiceSeams::Reset();
        GlobalState::ResetForTests();
    }

    ScopedMemoryPrefs prefs;
    std::vector<Event> events;
    std::vector<bool> fadeIn;
    std::vector<float> masterVolume, playlistVolume;
};

}  // namespace ocels::test
