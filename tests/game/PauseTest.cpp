// The pause: the menu and the pause without it, what a pause stops (controller, sounds,
// game time) and tells (PAUSE, the HUD that hides), the lost focus, quitting to the menu,
// and the potion countdown on the HUD.
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "monsters/DeadPoint.h"
#include "tests/game/FlowTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// The tests open the pause in the ways a game can, by lost focus, the HUD button or the revive
// window, and then check everything that has to change with it. Whatever a pause switches off must
// come back when it ends, so most checks come in pairs, once paused and once resumed.
class PauseTest : public test::FlowTest {
protected:
    PlayerEventHandler& Handler() { return *Object("Player").GetComponent<PlayerEventHandler>(); }
    Text& CountdownText() { return *Object("PotionCountdown").GetComponent<Text>(); }
};

TEST_F(PauseTest, LosingTheFocusOpensThePauseMenuAndComingBackLeavesItOpen) {
    LoadLevel();
    engine.SetApplicationFocus(false);
    EXPECT_TRUE(pause().IsPauseMenuOpen());
    EXPECT_TRUE(pause().IsPaused());
    EXPECT_TRUE(Shown(FlowHud::kPauseMenu));
    EXPECT_TRUE(Handler().Pause()) << "the controller stands still";
    // The list keeps each PAUSE value in the order it was posted, so a single true also proves
    // that the pause was announced only once.
    EXPECT_EQ(flow.pause, std::vector<bool>{true});
    EXPECT_TRUE(Audio::isMuted());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Input::state().cursorFree);
    EXPECT_FALSE(Shown(FlowHud::kOcelButton)) << "the HUD hides behind the menu";

    engine.SetApplicationFocus(true);
    Frames(5);
    EXPECT_TRUE(pause().IsPauseMenuOpen());
    // The second loss of focus meets a menu that is already open. Another PAUSE would make the
    // list two long.
    engine.SetApplicationFocus(false);
    EXPECT_EQ(flow.pause.size(), 1u) << "an open menu is not opened again";

    Press("ResumeButton");
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_FALSE(Shown(FlowHud::kPauseMenu));
    EXPECT_FALSE(Handler().Pause());
    EXPECT_EQ(flow.pause, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Audio::isMuted());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(Shown(FlowHud::kOcelButton));
    EXPECT_EQ(flow.Count(Messages::INPUT_ON), 1);
}

TEST_F(PauseTest, APausedGameStandsStill) {
    LoadLevel();
    Press(FlowHud::kPauseButton);
    ASSERT_TRUE(pause().IsPaused());
    const float before = Time::timeSinceLevelLoad();
    // Time since the level load is scaled time, so ten seconds of frames at scale 0 add nothing to
    // it.
    Seconds(10.0f);
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), before);
    Press(FlowHud::kPauseButton);
    EXPECT_FALSE(pause().IsPaused());
    Seconds(1.0f);
    EXPECT_GT(Time::timeSinceLevelLoad(), before + 0.9f);
}

TEST_F(PauseTest, QuitToMenuGoesThroughTheLoadingScreenUnpaused) {
    LoadLevel();
    Seconds(2.0f);
    Press(FlowHud::kPauseButton);
    Press("QuitButton");
    // The button only asks for the scene change; the new scene is active after the next frame.
    Frames(1);
    EXPECT_EQ(engine.activeSceneName(), "PostGameAd");
    EXPECT_TRUE(GlobalState::quitToMenu);
    EXPECT_TRUE(GlobalState::inLevel);
    // LoadLevel has already played about 1.1 s, and the 2 s above make 3.1.
    EXPECT_NEAR(GlobalState::gameTime, 3.1f, 0.05f);
    // Time scale and mute are not part of the scene. If the pause were not undone on the way out,
    // the next scene would start frozen and silent.
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Audio::isMuted());
}

TEST_F(PauseTest, TheCountdownShowsTheSecondsLeftAndRestartsForANewPotion) {
    LoadLevel();
    MessageBus::Post(Messages::COUNTDOWN, 30);
    // The text runs one second behind the time left: 30 shows as 0:29 at once, 0:00 is reached
    // after 29 s, and only at 30 s does the text empty and the finish go out.
    EXPECT_EQ(CountdownText().text, "0:29");
    Seconds(20.0f);
    EXPECT_EQ(CountdownText().text, "0:09");
    Seconds(9.0f);
    EXPECT_EQ(CountdownText().text, "0:00");
    EXPECT_EQ(flow.Count(Messages::COUNTDOWN_FINISHED), 0);
    Seconds(1.0f);
    EXPECT_EQ(CountdownText().text, "");
    EXPECT_EQ(flow.Count(Messages::COUNTDOWN_FINISHED), 1);

    MessageBus::Post(Messages::COUNTDOWN, 30);
    Seconds(5.0f);
    // The first countdown would have ended 25 s from here. The waits below add up to 32.5 s, so if
    // it were still running beside the new one, a third finish would be counted.
    MessageBus::Post(Messages::COUNTDOWN, 12);
    EXPECT_EQ(CountdownText().text, "0:11");
    Seconds(12.5f);
    EXPECT_EQ(flow.Count(Messages::COUNTDOWN_FINISHED), 2) << "only the new countdown finishes";
    Seconds(20.0f);
    EXPECT_EQ(flow.Count(Messages::COUNTDOWN_FINISHED), 2);
}

TEST_F(PauseTest, InTheThirdPersonViewItsHudGoesBehindTheWindowsAndTheReviveWindowPauses) {
    // The Mansion has no third-person parts of its own in this test, so the callback adds a tagged
    // canvas and a DeadPoint switched to that view.
    LoadMansionAs("Mansion", [](Scene& s) {
        GameObject& hud = s.CreateObject("ThirdPersonHud");
        hud.SetTag("ui");
        hud.AddComponent<Canvas>();
        s.CreateObject("DeadPoint").AddComponent<DeadPoint>().thirdperson = true;
    });
    Seconds(1.1f);
    Canvas& hud = *Object("ThirdPersonHud").GetComponent<Canvas>();
    EXPECT_EQ(hud.sortingOrder, PauseManager::kHudInFront);
    // The level start has emptied the stock, so one ocel is handed out for the button to spend.
    ocels().ocelsAvailable = 1;
    Press(FlowHud::kOcelButton);
    Frames(1);
    EXPECT_EQ(hud.sortingOrder, PauseManager::kHudBehind) << "behind the monster's view";
    // Just over four seconds is enough for the monster's view to end and the HUD to come forward
    // again.
    Seconds(4.1f);
    EXPECT_EQ(hud.sortingOrder, PauseManager::kHudInFront);

    Kill();
    // The revive window opens about three seconds after the death.
    Seconds(3.1f);
    ASSERT_TRUE(revive().IsReviveMenuOpened());
    Frames(1);
    EXPECT_TRUE(pause().IsPaused()) << "in this view the revive window holds the game";
    EXPECT_EQ(hud.sortingOrder, PauseManager::kHudBehind);
    Press("ReviveButton");
    // Only the completed video ends the window, and with it the pause and the HUD's place behind
    // it.
    ads.FinishShow(AdsShowResult::Completed);
    Frames(1);
    EXPECT_FALSE(pause().IsPaused());
    EXPECT_EQ(hud.sortingOrder, PauseManager::kHudInFront);
}

}  // namespace
}  // namespace ocels
