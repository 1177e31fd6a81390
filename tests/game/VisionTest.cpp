// The monster view through its button: the 4 s view and what it switches, the cancel
// that still costs the ocel, death during a view, the levels and monsters where the
// button does nothing, and the empty stock's offer of more ocels for a video.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "props/MapManager.h"
#include "tests/game/FlowTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Presses the view button with a chosen stock and follows the view from start to end. A view takes
// its ocel at the start, turns off the player's camera and input, and gives both back when it runs
// out, is cancelled or the player dies. The flow recorder keeps the on and off messages in order,
// which shows that a view ends exactly once. With an empty stock the same button pauses the game
// and offers more ocels, or shows a notice when offline.
class VisionTest : public test::FlowTest {
protected:
    Camera& PlayerCamera() { return *Object("PlayerCamera").GetComponent<Camera>(); }
    // The view button with `n` ocels in stock.
    void PressWith(int n) {
        // Overwrites the stock rather than adding to it, so each press starts from exactly n
        // ocels.
        ocels().ocelsAvailable = n;
        Press(FlowHud::kOcelButton);
    }
};

TEST_F(VisionTest, AViewLastsFourSecondsWithThePlayersCameraDark) {
    LoadLevel();
    PressWith(2);
    EXPECT_TRUE(vision().isVisionActive);
    EXPECT_EQ(flow.ghostVision, std::vector<bool>{true});
    EXPECT_EQ(flow.Count(Messages::MONSTER_ACTIVATED), 1);
    EXPECT_EQ(flow.Count(Messages::INPUT_OFF), 1);
    EXPECT_FALSE(PlayerCamera().enabled());
    EXPECT_TRUE(Shown(FlowHud::kVisionCancel));
    EXPECT_EQ(ocels().GetAvailableOcels(), 1);
    // The HUD steps aside: the view button's visuals hide, the pause button takes no taps.
    EXPECT_FALSE(Shown(FlowHud::kOcelButton));
    EXPECT_FALSE(Object(FlowHud::kPauseButton).GetComponent<Button>()->interactable);

    Seconds(3.9f);
    EXPECT_TRUE(vision().isVisionActive);
    // 3.9 + 0.2 s crosses the four-second mark, which pins the end of the view between the two
    // checks.
    Seconds(0.2f);
    EXPECT_FALSE(vision().isVisionActive);
    EXPECT_EQ(flow.ghostVision, (std::vector<bool>{true, false}));
    EXPECT_EQ(flow.Count(Messages::INPUT_ON), 1);
    EXPECT_TRUE(PlayerCamera().enabled());
    EXPECT_FALSE(Shown(FlowHud::kVisionCancel));
    EXPECT_TRUE(Shown(FlowHud::kOcelButton));
    EXPECT_TRUE(Object(FlowHud::kPauseButton).GetComponent<Button>()->interactable);
}

TEST_F(VisionTest, CancellingAfterASecondEndsTheViewAndTheOcelIsGone) {
    LoadLevel();
    PressWith(1);
    Seconds(1.0f);
    Press(FlowHud::kVisionCancel);
    EXPECT_FALSE(vision().isVisionActive);
    EXPECT_TRUE(PlayerCamera().enabled());
    EXPECT_EQ(ocels().GetAvailableOcels(), 0);
    // Runs to 5 s after the start, past the point where the cancelled view would have ended by
    // itself. A timer left running would add another false to the list.
    Seconds(4.0f);
    EXPECT_EQ(flow.ghostVision, (std::vector<bool>{true, false})) << "the stopped view does not end twice";
    vision().TurnOffVision();
    EXPECT_EQ(flow.ghostVision.size(), 2u) << "without a view the cancel does nothing";
}

TEST_F(VisionTest, DeathEndsAViewAtOnce) {
    LoadLevel();
    PressWith(1);
    Seconds(1.0f);
    Kill();
    EXPECT_FALSE(vision().isVisionActive);
    EXPECT_TRUE(PlayerCamera().enabled());
}

TEST_F(VisionTest, ASecondPressOrAPressWhilePausedCostsNothing) {
    LoadLevel();
    PressWith(3);
    // A view is already on, so this press must not take a second ocel: the stock stays at 3 - 1 =
    // 2.
    Press(FlowHud::kOcelButton);
    EXPECT_EQ(ocels().GetAvailableOcels(), 2);
    // Lets the first view run out, so that the pause is the only thing that can block the next
    // press.
    Seconds(4.5f);
    pause().ShowMenu();
    Press(FlowHud::kOcelButton);
    EXPECT_FALSE(vision().isVisionActive);
    EXPECT_EQ(ocels().GetAvailableOcels(), 2);
}

TEST_F(VisionTest, TheButtonDoesNothingInSchoolAndMetroAndTellsSandboxPlayers) {
    LoadLevel();
    for (Level level : {Level::School, Level::Metro}) {
        // Only the global level changes while the Mansion scene stays loaded, so the button must
        // look at the level when it is pressed.
        GlobalState::level = level;
        PressWith(1);
        EXPECT_FALSE(vision().isVisionActive) << ToString(level);
        EXPECT_EQ(ocels().GetAvailableOcels(), 1) << ToString(level);
    }
    // The Hospital's scene plays by the Hospital's rules: the view works there.
    LoadLevel("Hospital");
    PressWith(1);
    EXPECT_TRUE(vision().isVisionActive);

    LoadLevel();
    GlobalState::enemy = Enemy::Sandbox;
    // An empty stock would normally open the offer; in Sandbox the message has to come first,
    // without pausing the game.
    PressWith(0);
    EXPECT_EQ(bus.feedback.back(), L("SandboxOcel"));
    EXPECT_FALSE(pause().IsPaused()) << "no offer in a game without a monster";
}

TEST_F(VisionTest, TheMansionMapBlocksTheView) {
    LoadLevel();
    MapManager::Instance().isOpen = true;
    PressWith(1);
    EXPECT_FALSE(vision().isVisionActive);
    EXPECT_EQ(ocels().GetAvailableOcels(), 1);
}

TEST_F(VisionTest, AnEmptyStockOffersMoreOcelsAndTheVideoLeavesThree) {
    LoadLevel();
    PressWith(0);
    EXPECT_TRUE(Shown(FlowHud::kMoreOcelsWindow));
    EXPECT_TRUE(revive().isOpen2);
    EXPECT_TRUE(pause().IsPaused());
    // The offer pauses the game without opening the pause menu, so the two states have to be kept
    // apart.
    EXPECT_FALSE(pause().IsPauseMenuOpen());
    EXPECT_FALSE(vision().isVisionActive);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    Press("WatchButton");
    ASSERT_TRUE(ads.pending.has_value());
    // The reward arrives only when the show completes. It raises the stock from 0 to 3, closes the
    // window and resumes the game.
    EXPECT_TRUE(ads.FinishShow(AdsShowResult::Completed));
    EXPECT_EQ(ocels().GetAvailableOcels(), 3);
    EXPECT_FALSE(Shown(FlowHud::kMoreOcelsWindow));
    EXPECT_FALSE(revive().isOpen2);
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_EQ(Object("OcelsCount").GetComponent<Text>()->text, "3");
}

TEST_F(VisionTest, ASkippedVideoOrTheCloseButtonGivesNoOcels) {
    LoadLevel();
    PressWith(0);
    Press("WatchButton");
    ads.FinishShow(AdsShowResult::Skipped);
    EXPECT_EQ(ocels().GetAvailableOcels(), 0);
    EXPECT_TRUE(Shown(FlowHud::kMoreOcelsWindow)) << "the offer stays until closed";
    // A skipped video leaves the window open and the game paused; closing the window is what
    // resumes play.
    Press("CloseButton");
    EXPECT_FALSE(Shown(FlowHud::kMoreOcelsWindow));
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_EQ(ocels().GetAvailableOcels(), 0);
}

TEST_F(VisionTest, OfflineTheOfferIsANoticeAndClosingItResumesTheGame) {
    LoadLevel();
    // The connection is cut before the press, since that is when the choice between offer and
    // notice is made.
    network.SetOnline(false);
    PressWith(0);
    EXPECT_TRUE(Shown(FlowHud::kNoInternetNotice));
    EXPECT_FALSE(Shown(FlowHud::kMoreOcelsWindow));
    EXPECT_TRUE(pause().IsPaused());
    Press("OkButton");
    EXPECT_FALSE(Shown(FlowHud::kNoInternetNotice));
    EXPECT_FALSE(pause().IsPaused());
    // Time was stopped with the pause, so closing the notice has to bring the scale back to 1 as
    // well.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace ocels
