#pragma once
// The base of the game's tests: a live engine (EngineTest) in a process whose state outside
// any scene starts, and ends, as a fresh program's does: the game's static state and
// class-wide flags, the slots for missing packages, sounds and volumes, input, the time
// scale and the clock. Header-only: it names game folders, so only game tests include it.
#include "economy/RewardSeams.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/Score.h"
#include "props/Interactable.h"
#include "menus/GamePause.h"
#include "menus/GDPRConsent.h"
#include "monsters/CustomRizuziSettings.h"
#include "monsters/PersistentCustomRizuziAudio.h"
#include "rules/DesktopSettings.h"
#include "rules/GlobalState.h"
#include "tests/support/EngineFixture.h"

#include <optional>

namespace ocels::test {

// Everything process-wide back to its start. A new static field belongs here.
inline void ResetProcessState() {
    GlobalState::ResetForTests();
    DesktopSettings::Reset();
    Interactable::isAnyActive = false;
    Score::ffenemy = 0;
    GamePause::Reset();
    GDPRConsent::Onceupdate = false;
    RewardSeams::Reset();
    Audio::Reset();
    Input::Reset();
    Time::SetTimeScale(1.0f);
    Clock::SetFixed(std::nullopt);
    PersistentCustomRizuziAudio::SetCustomRizuziSound(nullptr);
    CustomRizuziSettings::TextureUVConfig = {};
}

class GameStateTest : public EngineTest {
protected:
    GameStateTest() { ResetProcessState(); }
    ~GameStateTest() override { ResetProcessState(); }
};

// The same for a test that runs its own engine (the headless runner's tests).
class ProcessStateTest : public ::testing::Test {
protected:
    ProcessStateTest() { ResetProcessState(); }
    ~ProcessStateTest() override { ResetProcessState(); }
};

}  // namespace ocels::test
