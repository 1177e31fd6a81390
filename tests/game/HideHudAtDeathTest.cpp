// The kill fills the screen: the HUD's canvases and the crosshair go at the death and come
// back with a revive, while the windows over them stay.
#include "engine/core/Crosshair.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Widgets.h"
#include "game/HideHudAtDeath.h"
#include "menus/ScreenBuilder.h"
#include "rules/Messages.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

class HideHudAtDeathTest : public test::GameStateTest {};

TEST_F(HideHudAtDeathTest, TheHudGoesAtTheDeathAndComesBackWithARevive) {
    Canvas *hud = nullptr, *skulls = nullptr, *revive = nullptr;
    LoadScene([&](Scene& s) {
        hud = ScreenBuilder::AddCanvas(s, "HUD", 10).GetComponent<Canvas>();
        skulls = ScreenBuilder::AddCanvas(s, "SkullHud", 3).GetComponent<Canvas>();
        revive = ScreenBuilder::AddCanvas(s, "ReviveWindow", 60).GetComponent<Canvas>();
        s.CreateObject("Flow").AddComponent<HideHudAtDeath>();
    });
    skulls->SetEnabled(false);  // hidden before: stays hidden after the revive
    Frames(1);
    MessageBus::Post(Messages::DEATH);
    EXPECT_FALSE(hud->enabled());
    EXPECT_TRUE(revive->enabled());
    EXPECT_TRUE(Crosshair::hidden);
    MessageBus::Post(Messages::REVIVE);
    EXPECT_TRUE(hud->enabled());
    EXPECT_FALSE(skulls->enabled());
    EXPECT_FALSE(Crosshair::hidden);
}

}  // namespace
}  // namespace ocels
