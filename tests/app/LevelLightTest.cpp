// The Mansion's light as a real game has it: the lit baked light over the whole house at
// the start, the dark one during a blackout, and the pixel mode's small picture.
#include "app/runner/GameBoot.h"
#include "app/runner/GameStart.h"
#include "effects/BlackoutManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"
#include "tests/app/FreshRunTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Boots the game on a temporary data folder for each test, starts a game through StartGame and
// then checks the rendering state of the scene it lands in. Start takes the mode and hands back
// the engine's active scene, from which the tests look up the lightmap settings, renderers and
// tagged objects. The scene belongs to the engine, so the reference is good only while that scene
// stays loaded.
class LevelLightTest : public test::FreshRunTest<> {
protected:

    Scene& Start(Mode mode) {
        auto run = [this](int n) { engine.RunFrames(n); };
        const auto error = StartGame(
            engine,
            [mode] {
                GlobalState::enemy = Enemy::Sandbox;
                GlobalState::mode = mode;
            },
            run);
        EXPECT_FALSE(error) << *error;
        // A few more frames let the new scene run before a test reads it.
        engine.RunFrames(5);
        return *engine.activeScene();
    }

    // Declared ahead of boot, whose initialiser reads its path; members are destroyed in reverse,
    // so the folder outlives both the engine and the boot.
    test::TempDir data{"ocels-light"};
    Engine engine;
    GameBoot boot{{data.path().string(), 1, true}};
};

TEST_F(LevelLightTest, TheHouseIsLitByItsBakedLightAndABlackoutSwitchesToTheDarkOne) {
    Scene& s = Start(Mode::STANDARD);
    auto& maps = s.System<LightmapSettings>();
    ASSERT_EQ(maps.lightmaps.size(), 1u);
    EXPECT_EQ(maps.lightmaps[0].lightmapColor, "MansionLit-0");
    // Every renderer of the house shows it, the walls as much as the furniture.
    int lit = 0, all = 0;
    for (MeshRenderer* r : s.FindObjectsOfType<MeshRenderer>(true)) {
        ++all;
        // Index 0 is the only valid one here, as the list was just checked to hold a single
        // lightmap.
        lit += r->lightmapIndex == 0;
    }
    EXPECT_EQ(lit, all);

    // The blackout replaces the entry within the list, so the count stays at one and an index of 0
    // still points at a lightmap.
    BlackoutManager::Instance().Off();
    ASSERT_EQ(maps.lightmaps.size(), 1u);
    EXPECT_EQ(maps.lightmaps[0].lightmapColor, "MansionDark-0");
    BlackoutManager::Instance().On();
    EXPECT_EQ(maps.lightmaps[0].lightmapColor, "MansionLit-0");
}

TEST_F(LevelLightTest, LightningOnTheGalleryPutsTheLightsOutTwiceAndOnlyOnce) {
    Scene& s = Start(Mode::STANDARD);
    auto& maps = s.System<LightmapSettings>();
    GameObject* player = s.FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* controller = player->GetComponent<FirstPersonController>();
    // Upstairs first, away from the sleeping monster's floor, until its flicker has stopped.
    controller->SetPosition({15.0f, 3.6f, 6.0f});
    engine.RunSeconds(3.0f);
    ASSERT_EQ(maps.activeSet(), "on");
    controller->SetPosition({20.0f, 3.6f, 10.5f});
    std::vector<std::string> seen;
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step(1.0f / 60.0f);
        // Only changes are kept, so 120 frames (two seconds) shrink to a short list: two outages
        // that both end give five entries, and a third would add more.
        if (seen.empty() || seen.back() != maps.activeSet()) seen.push_back(maps.activeSet());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"on", "off", "on", "off", "on"}));
    GameObject* strike = s.FindIncludingInactive("Thunder_Gallery");
    ASSERT_NE(strike, nullptr);
    EXPECT_FALSE(strike->activeSelf()) << "it strikes once";
}

TEST_F(LevelLightTest, ThePixelModeDrawsThePlayersViewIntoItsSmallPicture) {
    Scene& s = Start(Mode::PIXEL);
    GameObject* camera = s.FindWithTag("MainCamera");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->GetComponent<Camera>()->targetTexture, nullptr);
    EXPECT_EQ(camera->GetComponent<Camera>()->targetTexture->width(), 80);
}

}  // namespace
}  // namespace ocels
