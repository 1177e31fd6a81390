// The menu as the desktop lays it out: the open level choice covers the menu's own Play
// button on windows of any shape, the layout keeps the reference screen's proportions, and
// Escape closes the window again.
#include "app/runner/GameBoot.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/desktop/WidgetLayout.h"
#include "menus/MenuWindows.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class LevelChoiceLayoutTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        PostGameAd::ResetFlagsForTests();
        ASSERT_TRUE(engine.LoadSceneNow("Menu"));
        engine.RunFrames(2);
    }
    Scene& scene() { return *engine.activeScene(); }
    Widget& WidgetNamed(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Widget>(); }

    test::TempDir data{"ocels-layout"};
    Engine engine;
    GameBoot boot{{data.path().string(), 1, true}};
};

TEST_F(LevelChoiceLayoutTest, TheOpenLevelChoiceCoversTheMenusPlayButtonOnEveryWindowShape) {
    Button& play = static_cast<Button&>(WidgetNamed("PlayButton"));
    const std::pair<float, float> windows[] = {{1280, 720}, {1024, 768}, {2560, 1080}, {800, 1000}};
    for (auto [w, h] : windows) {
        SCOPED_TRACE(std::to_string(int(w)) + "x" + std::to_string(int(h)));
        WidgetLayout layout;
        layout.Build(scene(), w, h);
        const PlacedWidget* placed = layout.Find(play.instanceId());
        ASSERT_NE(placed, nullptr);
        // The button keeps its shape: the reference screen is not stretched.
        const glm::vec2 size = placed->max - placed->min;
        EXPECT_NEAR(size.x / size.y, 300.0f / 110.0f, 0.02f);
        const PlacedWidget* hit = layout.HitTest((placed->min + placed->max) * 0.5f);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->widget, &play);
    }

    play.Click();
    engine.RunFrames(1);
    ASSERT_TRUE(scene().Find("ChooseLevelWindow"));
    for (auto [w, h] : windows) {
        SCOPED_TRACE(std::to_string(int(w)) + "x" + std::to_string(int(h)));
        WidgetLayout layout;
        layout.Build(scene(), w, h);
        const auto& all = layout.widgets();
        const auto self = std::find_if(all.begin(), all.end(), [&](const PlacedWidget& p) { return p.widget == &play; });
        ASSERT_NE(self, all.end());
        // Every point of the Play button lies under an opaque picture drawn after it, and
        // no click there reaches it.
        for (float fx : {0.02f, 0.5f, 0.98f})
            for (float fy : {0.02f, 0.5f, 0.98f}) {
                const glm::vec2 p = self->min + (self->max - self->min) * glm::vec2(fx, fy);
                const bool covered = std::any_of(self + 1, all.end(), [&](const PlacedWidget& o) {
                    auto* image = dynamic_cast<Image*>(o.widget);
                    return image && image->color.w >= 0.999f && o.Contains(p);
                });
                EXPECT_TRUE(covered) << "at " << p.x << "," << p.y;
                const PlacedWidget* hit = layout.HitTest(p);
                EXPECT_TRUE(hit == nullptr || hit->widget != &play);
            }
    }
}

TEST_F(LevelChoiceLayoutTest, EscapeClosesTheLevelChoiceAndTheMenuOffersQuit) {
    static_cast<Button&>(WidgetNamed("PlayButton")).Click();
    engine.RunFrames(1);
    ASSERT_TRUE(scene().Find("ChooseLevelWindow"));
    Input::state().pressed.insert("Escape");
    engine.RunFrames(1);
    EXPECT_EQ(scene().Find("ChooseLevelWindow"), nullptr);
    // A second Escape, with nothing open, asks whether to quit; so does the menu's own button.
    Input::state().pressed.insert("Escape");
    engine.RunFrames(1);
    EXPECT_NE(scene().Find(MenuWindows::kQuitConfirmation), nullptr);
    static_cast<Button&>(WidgetNamed("QuitNoButton")).Click();
    engine.RunFrames(1);
    EXPECT_EQ(scene().Find(MenuWindows::kQuitConfirmation), nullptr);
    static_cast<Button&>(WidgetNamed(MenuWindows::kQuitButton)).Click();
    engine.RunFrames(1);
    EXPECT_NE(scene().Find(MenuWindows::kQuitConfirmation), nullptr);
}

}  // namespace
}  // namespace ocels
