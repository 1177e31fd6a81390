// The exits: not enough bags, enough bags and where the way out leads, the Prison exit's
// direct press and the plain second exit.
#include "engine/core/GameObject.h"
#include "game/DOOREXIT2.h"
#include "game/ExitDoor.h"
#include "game/MoneyBagsManager.h"
#include "tests/game/GameTest.h"
#include "tests/support/ScreenFadeRecorder.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

// Builds a bare scene of a bag manager and two exits, stands in for the pick-ups with posted
// messages, uses an exit and looks at the active scene a frame later, the win flag and the
// recorded messages. A test sets mode and enemy first, then calls LoadExitScene, then FindBags,
// because the posts count for the manager of the scene just loaded. The bus and fade records start
// afresh with each load, so their counts cover the current scene alone.
class ExitTest : public test::GameTest {
protected:
    // A small scene with the bag manager needing `needed` bags, an exit and a second exit.
    void LoadExitScene(int needed) {
        LoadScene(
            [needed](Scene& s) {
                // The preset count stands because the scene is named Lighthouse, which maps to no
                // bag rules of its own.
                s.CreateObject("MoneyBagsManager").AddComponent<MoneyBagsManager>().bagsToCollect = needed;
                s.CreateObject("ExitDoor").AddComponent<ExitDoor>();
                s.CreateObject("BackDoor").AddComponent<DOOREXIT2>();
            },
            "Lighthouse");
        // Fades recorded up to here are dropped, and the bus listeners go on after the load
        // because loading empties the bus. The frame then runs the components' starts before a
        // test posts any bags.
        fader.fades.clear();
        bus.Listen();
        Frames(1);
    }
    void FindBags(int n) {
        for (int i = 0; i < n; ++i) MessageBus::Post(Messages::MONEY_BAG_FOUND);
    }
    ExitDoor& exit() { return *scene().Find("ExitDoor")->GetComponent<ExitDoor>(); }
    // A mouse press on the exit's collider, as the click dispatcher sends it.
    void Press(Component& c) { c.OnMouseDown(); }
    // The scene the frame after `what` ended in.
    std::string SceneAfter(const std::function<void()>& what) {
        what();
        Frames(1);
        return engine.activeSceneName();
    }
    test::ScreenFadeRecorder fader{engine};
};

TEST_F(ExitTest, TheExitWantsEveryBagItsGameNeeds) {
    for (Mode mode : {Mode::STANDARD, Mode::HALLOWEEN}) {
        GlobalState::mode = mode;
        LoadExitScene(12);
        // One short of the twelve: the highest count that must still be refused.
        FindBags(11);
        exit().TryInteract();
        EXPECT_EQ(bus.feedback.back(), L(mode == Mode::HALLOWEEN ? "QuitConditionHalloween" : "QuitCondition"));
        EXPECT_FALSE(GlobalState::gameWon);
        EXPECT_EQ(bus.wins, 0);
        EXPECT_FALSE(Interactable::isAnyActive) << "the exit ends its use";
        Frames(1);
        EXPECT_EQ(engine.activeSceneName(), "Lighthouse");
    }
}

TEST_F(ExitTest, WithEveryBagTheExitWinsAndLeavesByTheStoryOrTheTransitScene) {
    struct Case {
        Enemy enemy;
        Mode mode;
        const char* next;
    } cases[] = {
        {Enemy::Rizuzi, Mode::STANDARD, "Outro"},     {Enemy::Dog, Mode::STANDARD, "Outro"},
        {Enemy::Charlie, Mode::STANDARD, "Outro"},    {Enemy::Charlie, Mode::PIXEL, "PostGameAd"},
        {Enemy::Rizuzi, Mode::HALLOWEEN, "PostGameAd"}, {Enemy::Witch, Mode::STANDARD, "PostGameAd"},
        {Enemy::Sandbox, Mode::STANDARD, "PostGameAd"},
    };
    for (const auto& c : cases) {
        // A win or a mode left by the previous case would carry over otherwise. It runs before the
        // case's own enemy and mode are set.
        test::ResetProcessState();
        GlobalState::enemy = c.enemy;
        GlobalState::mode = c.mode;
        LoadExitScene(12);
        FindBags(12);
        Seconds(2.5f);
        EXPECT_EQ(SceneAfter([&] { exit().TryInteract(); }), c.next) << ToString(c.enemy) << " " << ToString(c.mode);
        EXPECT_TRUE(GlobalState::gameWon);
        // The wait of 2.5 s and the single frame in LoadExitScene make about 2.517 s; the
        // tolerance is a little over one frame.
        EXPECT_NEAR(GlobalState::gameTime, 2.5f + 1.0f / 60.0f, 0.02f) << "seconds since the level loaded";
        EXPECT_EQ(bus.wins, 1);
        EXPECT_EQ(fader.values(), std::vector<bool>{false}) << "the screen fades out";
        EXPECT_FALSE(Interactable::isAnyActive);
    }
}

TEST_F(ExitTest, ADirectPressOnThePrisonExitGoesStraightToTheMenu) {
    LoadExitScene(12);
    // No bag has been found, so the menu is reached without the count being met.
    exit().prison = true;
    EXPECT_EQ(SceneAfter([&] { Press(exit()); }), "MenuLoader");
    EXPECT_FALSE(GlobalState::gameWon);

    // Any other exit treats a press as its use.
    LoadExitScene(12);
    FindBags(12);
    EXPECT_EQ(SceneAfter([&] { Press(exit()); }), "Outro");
    EXPECT_TRUE(GlobalState::gameWon);
}

TEST_F(ExitTest, TheSecondExitGoesToTheMenuOnlyWithEnoughBags) {
    LoadExitScene(3);
    // Two of three is refused; the single post further down makes three, in the same scene and
    // with the same manager.
    FindBags(2);
    auto press = [&] { scene().Find("BackDoor")->GetComponent<DOOREXIT2>()->OnMouseDown(); };
    EXPECT_EQ(SceneAfter(press), "Lighthouse");
    FindBags(1);
    EXPECT_EQ(SceneAfter(press), "MenuLoader");
    EXPECT_EQ(bus.wins, 0) << "no win by the back door";
}

}  // namespace
}  // namespace ocels
