#pragma once
// A live engine plus fresh global state for the rules' tests: memory preference stores,
// GlobalState at its initial values, a recording analytics service, the audio package at
// its defaults.
#include "engine/audio/Audio.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/store/MemoryPrefs.h"
#include "rules/GlobalState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

#include <vector>

namespace ocels::test {

class RulesTest : public GameStateTest {
protected:
    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics)};
};

}  // namespace ocels::test
