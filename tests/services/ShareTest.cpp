#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/Shell.h"
#include "engine/platform/Toast.h"
#include "services/Share.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

// The results screen's share button, with a front end that draws (its picture is handed
// over by the test) or none.
class ShareTest : public test::GameStateTest {
protected:
    ShareTest() {
        LoadScene([this](Scene& s) {
            buttons = &s.CreateObject("Buttons");
            title = &s.CreateObject("Title");
            title->SetActive(false);
            share = &s.CreateObject("Share").AddComponent<Share>();
            share->hideOnScreenshot = {buttons};
            share->showOnScreenshot = {title};
        });
    }
    ~ShareTest() override {
        ScreenCapture::SetServed(false);
        ScreenCapture::Deliver(std::nullopt);
    }
    FakeAnalytics analytics;
    ScopedEngineServices fakes{EngineServices::Installed().With(&analytics)};
    GameObject* buttons = nullptr;
    GameObject* title = nullptr;
    Share* share = nullptr;
};

TEST_F(ShareTest, ThePictureIsTakenWithoutTheButtonsOnceAndItsPathGoesToTheClipboard) {
    ScreenCapture::SetServed(true);
    share->ShareResult();
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_TRUE(title->activeSelf());
    ASSERT_TRUE(ScreenCapture::Wanted());
    ScreenCapture::Deliver(std::filesystem::path("/shots/ocels-1.png"));
    Frames(1);
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(title->activeSelf());
    EXPECT_EQ(Shell::ClipboardText(), "/shots/ocels-1.png");
    EXPECT_NE(Toast::Shown().back().find("/shots/ocels-1.png"), std::string::npos);
    EXPECT_EQ(analytics.Count("Screenshot shared"), 1u);

    share->ShareResult();  // again: the same picture, no new one
    EXPECT_FALSE(ScreenCapture::Wanted());
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_EQ(analytics.Count("Screenshot shared"), 2u);
}

TEST_F(ShareTest, WithNothingThatDrawsTheScreenComesBackAndSaysSo) {
    share->ShareResult();
    Frames(1);
    EXPECT_TRUE(buttons->activeSelf());
    EXPECT_FALSE(title->activeSelf());
    EXPECT_FALSE(share->screenshotAlreadyTaken);
    EXPECT_EQ(Toast::Shown().back(), Localization::Get("ScreenshotFailed"));
    EXPECT_EQ(analytics.Count("Screenshot shared"), 0u);
}

}  // namespace
}  // namespace ocels
