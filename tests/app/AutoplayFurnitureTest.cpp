// The bot and the Mansion's furniture: a bag shut in a drawer is taken by tapping the
// drawer open first, then the bag; the doors on the way open by themselves.
#include "app/runner/AutoplayBot.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/level/LevelScenes.h"
#include "engine/physics/Collider.h"
#include "engine/platform/FakeAds.h"
#include "engine/platform/FakeNetwork.h"
#include "engine/store/MemoryPrefs.h"
#include "game/GameScenes.h"
#include "monsters/MonsterKinds.h"
#include "player/PlayerKinds.h"
#include "player/PlayerManager.h"
#include "props/Drawer.h"
#include "props/PropKinds.h"
#include "rules/GlobalState.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class AutoplayFurnitureTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        GlobalState::ResetForTests();
        Input::Reset();
        RegisterPlayerKinds();
        MonsterKinds::Register();
        GameScenes::Register();
        PropKinds::Register();
        ASSERT_TRUE(LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level"));
        engine.LoadSceneNow("Mansion");
        engine.RunSeconds(1.0f, kDt);
        scene = engine.activeScene();
    }
    void TearDown() override {
        Input::Reset();
        GlobalState::ResetForTests();
    }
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

TEST_F(AutoplayFurnitureTest, TheBotOpensADrawerToTakeTheBagInIt) {
    // The study desk's drawer holds the only bag left in the house.
    Drawer& drawer = *scene->FindIncludingInactive("study_desk_drawer")->GetComponent<Drawer>();
    GameObject* inside = &drawer.contentCollider->gameObject();
    for (GameObject* bag : scene->FindGameObjectsWithTag("MoneyBag")) bag->SetActive(false);
    inside->SetActive(true);
    ASSERT_FALSE(drawer.contentCollider->enabled());
    PlayerManager::Instance().Player()->transform.SetPosition({2.0f, 0.0f, 5.0f});  // in the library, a door away
    Play(20.0f);
    EXPECT_TRUE(drawer.isOpen);
    EXPECT_FALSE(inside->activeSelf()) << "the bag was taken";
}

}  // namespace
}  // namespace ocels
