#pragma once
// The bot in the real Mansion with every kind the level places, stepped at 1/60 s; fake
// stores, ads and network so nothing leaves the test.
#include "app/runner/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/level/LevelScenes.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/store/MemoryPrefs.h"
#include "game/GameScenes.h"
#include "game/PlayerKinds.h"
#include "game/RegisterGame.h"
#include "monsters/MonsterKinds.h"
#include "props/PropKinds.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"

#include <gtest/gtest.h>

namespace ocels::test {

class MansionBotTest : public test::ProcessStateTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    // Loads the Mansion and lets it settle for `settleSeconds`.
    void LoadMansion(float settleSeconds) {
        Log::SetConsoleLevel(Log::Level::Error);
        test::ResetProcessState();
        Input::Reset();
        RegisterGame(GamePart::Player | GamePart::Monsters | GamePart::Scenes | GamePart::Props);
        ASSERT_TRUE(LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level"));
        engine.LoadSceneNow("Mansion");
        engine.RunSeconds(settleSeconds, kDt);
        scene = engine.activeScene();
    }
    void TearDown() override {
        Input::Reset();
    }
    // The bot plays `seconds`.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
            bot.Think(*scene, Input::state(), kDt);
            engine.Step(kDt);
        }
    }

    ScopedMemoryPrefs prefs;
    FakeAds ads;
    FakeNetwork network;
    ScopedEngineServices fakes{EngineServices::Installed().With(&ads).With(&network)};
    Engine engine;
    Scene* scene = nullptr;
    AutoplayBot bot;
};

}  // namespace ocels::test
