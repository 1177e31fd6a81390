// The bot and the monster's view: with ocels in stock it looks through the monster's eyes
// when the monster is close but out of sight (here on the floor below), stands still while
// the view lasts, and spends nothing while it can see the monster itself.
#include "app/runner/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/store/MemoryPrefs.h"
#include "game/GameScenes.h"
#include "game/OcelsManager.h"
#include "game/Vision.h"
#include "monsters/MonsterKinds.h"
#include "player/PlayerKinds.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class AutoplayViewTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        GlobalState::ResetForTests();
        Input::Reset();
        RegisterPlayerKinds();
        MonsterKinds::Register();
        GameScenes::Register();
        ASSERT_TRUE(LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level"));
        engine.LoadSceneNow("Mansion");
        engine.RunSeconds(1.5f, kDt);
        scene = engine.activeScene();
    }
    void TearDown() override {
        Input::Reset();
        GlobalState::ResetForTests();
    }
    // Stands the player at `feet` and the monster at `monster`.
    void Place(glm::vec3 feet, glm::vec3 monster) {
        PlayerManager::Instance().Player()->transform.SetPosition(feet);
        GameObject* rizuzi = scene->FindIncludingInactive("Enemy_Rizuzi");
        ASSERT_NE(rizuzi, nullptr);
        rizuzi->GetComponent<NavMeshAgent>()->Warp(monster);
        rizuzi->GetComponent<NavMeshAgent>()->Stop();
        engine.RunFrames(70, kDt);  // the floor service looks once a second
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
    Engine engine;
    Scene* scene = nullptr;
    AutoplayBot bot;
};

TEST_F(AutoplayViewTest, TheBotLooksThroughTheMonstersEyesWhenItIsCloseButUnseen) {
    OcelsManager::Instance().ocelsAvailable = 2;
    Place({4.5f, 3.45f, 5.0f}, {4.5f, 0.0f, 5.0f});  // the library, and the room above it
    Play(0.5f);
    ASSERT_EQ(bot.viewsUsed(), 1);
    EXPECT_TRUE(Vision::Instance().isVisionActive);
    EXPECT_EQ(bot.activity(), "view");
    EXPECT_EQ(OcelsManager::Instance().GetAvailableOcels(), 1);
    Play(4.0f);
    EXPECT_FALSE(Vision::Instance().isVisionActive);
    EXPECT_EQ(bot.viewsUsed(), 1) << "one look, then a while before the next";
}

TEST_F(AutoplayViewTest, WithoutOcelsTheBotNeverOpensTheOffer) {
    OcelsManager::Instance().ocelsAvailable = 0;
    Place({4.5f, 3.45f, 5.0f}, {4.5f, 0.0f, 5.0f});
    Play(0.5f);
    EXPECT_EQ(bot.viewsUsed(), 0);
    EXPECT_FALSE(scene->Find("MoreOcelsWindow")) << "the offer window stays shut";
}

}  // namespace
}  // namespace ocels
