// Death and what follows: the revive window three seconds later, revives after watched
// videos (as many as the player watches), giving up, the end of the game offline, and
// the near miss of a death with every bag in.
#include "engine/core/GameObject.h"
#include "game/MoneyBagsManager.h"
#include "tests/game/FlowTest.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Kills the player in a loaded level and follows the three seconds after it to one of the possible
// ends. Online, the revive window opens, and its buttons lead either to a video or to giving up. A
// revive is posted on the message bus only once the video has completed, so a test must press the
// button first and then finish the show through the ads double. Offline, no window opens and the
// game moves on to the menu.
class ReviveTest : public test::FlowTest {
protected:
    void SetUp() override {
        // Some deaths end in the "Menu" scene, so an empty one is registered for them unless the
        // name is already taken.
        if (!Engine::HasScene("Menu")) Engine::RegisterScene("Menu", [](Scene&) {});
    }
    // Dies and waits for the revive window.
    void DieAndWait() {
        // The wait is just over the three-second delay, so the window is open on return if the
        // player is online.
        Kill();
        Seconds(3.1f);
    }
};

TEST_F(ReviveTest, TheReviveWindowOpensThreeSecondsAfterDeath) {
    LoadLevel();
    Kill();
    Seconds(2.9f);
    EXPECT_FALSE(revive().IsReviveMenuOpened());
    Seconds(0.2f);
    EXPECT_TRUE(revive().IsReviveMenuOpened());
    EXPECT_TRUE(Shown(FlowHud::kReviveWindow));
    EXPECT_TRUE(Input::state().cursorFree) << "its buttons take clicks on a desktop";
}

TEST_F(ReviveTest, EachReviveTakesItsOwnWatchedVideo) {
    LoadLevel();
    for (int i = 1; i <= 3; ++i) {
        DieAndWait();
        ASSERT_TRUE(revive().IsReviveMenuOpened()) << "death " << i;
        Press("ReviveButton");
        // Before the i-th video ends only the i - 1 earlier revives have been posted, so pressing
        // the button alone must add nothing.
        EXPECT_EQ(flow.Count(Messages::REVIVE), i - 1) << "no revive before the video ends";
        ASSERT_TRUE(ads.FinishShow(AdsShowResult::Completed)) << "death " << i;
        EXPECT_EQ(flow.Count(Messages::REVIVE), i);
        EXPECT_FALSE(revive().IsReviveMenuOpened());
        EXPECT_FALSE(Shown(FlowHud::kReviveWindow));
        EXPECT_FALSE(revive().isThisTheFirstRevive);
        Seconds(5.0f);
    }
    EXPECT_EQ(ads.shows.size(), 3u);
    EXPECT_EQ(analytics.Count("Revive - successful"), 3u);
    EXPECT_EQ(engine.activeSceneName(), "Mansion");
}

TEST_F(ReviveTest, ASkippedVideoDoesNotRevive) {
    LoadLevel();
    DieAndWait();
    Press("ReviveButton");
    ads.FinishShow(AdsShowResult::Skipped);
    EXPECT_EQ(flow.Count(Messages::REVIVE), 0);
    EXPECT_TRUE(revive().IsReviveMenuOpened());
}

TEST_F(ReviveTest, DeathOfflineGoesToTheMenuAfterThreeSeconds) {
    LoadLevel();
    network.SetOnline(false);
    Kill();
    Seconds(2.9f);
    EXPECT_EQ(analytics.Count("Revive - no ad available"), 0u);
    Seconds(0.2f);
    EXPECT_EQ(analytics.Count("Revive - no ad available"), 1u);
    EXPECT_FALSE(revive().IsReviveMenuOpened());
    // The game clock keeps running through the three seconds between death and the end.
    EXPECT_NEAR(GlobalState::gameTime, 1.1f + 3.0f, 0.1f);
    Frames(3);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    EXPECT_EQ(flow.Count(Messages::ACHIEVEMENT_SO_CLOSE), 0);
}

TEST_F(ReviveTest, GivingUpWithEveryBagInIsANearMiss) {
    LoadLevel();
    // Bags are reported found until the manager allows the escape, so the test does not depend on
    // how many the level needs.
    MoneyBagsManager& bags = MoneyBagsManager::Instance();
    while (!bags.canEscape) MessageBus::Post(Messages::MONEY_BAG_FOUND);
    DieAndWait();
    Press("GiveUpButton");
    EXPECT_EQ(flow.Count(Messages::ACHIEVEMENT_SO_CLOSE), 1);
    EXPECT_EQ(analytics.Count("Revive - cancel"), 1u);
    EXPECT_FALSE(Shown(FlowHud::kReviveWindow));
    Frames(3);
    EXPECT_EQ(engine.activeSceneName(), "Menu");
    EXPECT_EQ(analytics.Count("Coins"), 0u) << "a death pays nothing";
}

}  // namespace
}  // namespace ocels
