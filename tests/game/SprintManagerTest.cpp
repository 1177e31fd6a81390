// The sprint button, its countdowns, the free first sprint, charges, the offer window and
// the speed potion's sprint cutting into them.
#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Time.h"
#include "game/PauseManager.h"
#include "game/SprintManager.h"
#include "rules/Messages.h"
#include "tests/support/PlayerScene.h"

namespace ocels {
namespace {

// Drives SprintManager through its button and through the potion's message, then watches the
// countdown text and the "Run" state of body and camera. Two fields decide what happens next:
// firttim tells whether the free sprint has been used, and tim holds the cooldown that follows a
// sprint. The first press sets tim to 0, so a cooldown can follow only a potion sprint taken
// before that press. Later presses spend a charge held in alive or open the offer, which pauses
// the game.
class SprintManagerTest : public test::PlayerSceneTest {
protected:
    // The time scale is global and the offer window pauses the game, so it is put back for the
    // tests that follow.
    void TearDown() override { Time::SetTimeScale(1.0f); }

    void Load(bool onlyospital = false) {
        // Builds the smallest HUD the manager needs and wires its fields by hand. The pointers
        // kept by the fixture are looked up again after the load.
        LoadPlayerScene([onlyospital](Scene& s) {
            GameObject& hud = s.CreateObject("HUD");
            auto& counter = s.CreateObject("Counter", &hud.transform).AddComponent<Text>();
            auto& button = s.CreateObject("ButtonSprint", &hud.transform).AddComponent<Button>();
            GameObject& menu = s.CreateObject("SprintMenu");
            menu.AddComponent<Canvas>().SetEnabled(false);
            GameObject& plus = s.CreateObject("Plus", &button.transform());
            auto& sprint = s.CreateObject("SprintManager").AddComponent<SprintManager>();
            sprint.counter = &counter;
            sprint.buttonSprint = &button;
            sprint.MENU = &menu;
            sprint.plus = &plus;
            sprint.onlyospital = onlyospital;
        });
        sprint = &SprintManager::Instance();
        counter = scene().Find("Counter")->GetComponent<Text>();
        button = scene().Find("ButtonSprint")->GetComponent<Button>();
        menu = scene().Find("SprintMenu")->GetComponent<Canvas>();
    }
    // Goes through the button's click, so a button that is not interactable swallows the press as
    // it would in play.
    void Press() { button->Click(); }
    void Potion() { MessageBus::Post(Messages::SPRINT_EFFECT, true); }
    bool Running() const { return controller->IsStateOn("Run"); }
    bool CameraRunning() const { return camera->IsStateOn("Run"); }

    SprintManager* sprint = nullptr;
    Text* counter = nullptr;
    Button* button = nullptr;
    Canvas* menu = nullptr;
};

TEST_F(SprintManagerTest, AtCreationTheCooldownIs59AndTheButtonSprints) {
    Load();
    EXPECT_EQ(sprint->tim, 59);
    EXPECT_EQ(counter->text, "");
    EXPECT_EQ(sprint->playerController.get(), controller);
    EXPECT_EQ(sprint->playerCamera.get(), camera);
    EXPECT_EQ(button->shortcut, "LeftShift");
    EXPECT_FALSE(sprint->firttim);
    EXPECT_FALSE(sprint->alive);
}

TEST_F(SprintManagerTest, TheFirstPressIsAFree9SecondSprintWithNoCooldownAfter) {
    Load();
    Press();
    EXPECT_TRUE(sprint->isActive);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(CameraRunning());
    EXPECT_FLOAT_EQ(controller->moveSpeed, 5.0f);
    // The counter shows one second less than what is left, so a 9-second sprint starts at 0:08 and
    // reaches 0:00 during its last second.
    EXPECT_EQ(counter->text, "0:08");
    EXPECT_EQ(sprint->tim, 0);
    EXPECT_TRUE(sprint->firttim);
    Seconds(1.01f);
    EXPECT_EQ(counter->text, "0:07");
    // 1.01 + 8.1 s is just past the 9 seconds of the free sprint.
    Seconds(8.1f);
    EXPECT_FALSE(sprint->isActive);
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_FALSE(Running());
    EXPECT_FALSE(CameraRunning());
    EXPECT_EQ(counter->text, "");
    EXPECT_TRUE(button->interactable);
}

TEST_F(SprintManagerTest, LaterPressesOpenTheOfferUnlessAChargeIsHeld) {
    Load();
    Press();
    Seconds(9.5f);
    Press();  // second press, no charge
    EXPECT_TRUE(menu->enabled());
    EXPECT_FALSE(sprint->isActive);
    EXPECT_TRUE(PauseManager::Instance().IsPaused());
    // Passing false closes the window and leaves the pause in place, so the test has to resume the
    // game itself.
    sprint->opensprintad(false);  // the window's close button
    EXPECT_FALSE(menu->enabled());
    // Resuming after a plain close is the window's wiring, not the sprint's.
    EXPECT_TRUE(PauseManager::Instance().IsPaused());
    PauseManager::Instance().PauseOff();

    // A rewarded advert earned a charge.
    sprint->alive = true;
    // Spends the charge on a sprint one second shorter than the free one: it starts at 0:07 and is
    // over within 8.5 s.
    Press();
    EXPECT_TRUE(sprint->isActive);
    EXPECT_FALSE(sprint->alive);
    EXPECT_EQ(counter->text, "0:07");
    Seconds(8.5f);
    EXPECT_FALSE(sprint->isActive);
    EXPECT_FALSE(sprint->isCooldownActive) << "no cooldown after the first press";
    EXPECT_TRUE(button->interactable);
}

TEST_F(SprintManagerTest, APotionSprintBeforeTheFirstPressEndsInTheOnlyCooldown) {
    Load();
    Potion();
    EXPECT_TRUE(sprint->isActive);
    EXPECT_EQ(counter->text, "0:44");
    // The counter runs down to 0:00, then empties as the sprint ends.
    std::string last = counter->text;
    // Keeps the text seen before each frame, because the counter is already showing the cooldown
    // once the sprint has ended.
    while (sprint->isActive) {
        last = counter->text;
        Frames(1);
    }
    EXPECT_EQ(last, "0:00");
    EXPECT_NEAR(Time::timeSinceLevelLoad(), 10 * kDt + 45.0f, 0.5f);
    EXPECT_FALSE(Running());
    // The button has not been pressed yet, so tim is still 59 and the cooldown starts at 0:58.
    EXPECT_TRUE(sprint->isCooldownActive);
    EXPECT_FALSE(button->interactable);
    EXPECT_EQ(counter->text, "0:58");

    Press();  // the button is off during the cooldown
    EXPECT_FALSE(sprint->isActive);
    EXPECT_FALSE(sprint->firttim);
    Seconds(59.5f);
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(counter->text, "");
    Press();
    EXPECT_EQ(counter->text, "0:08") << "the free sprint is still there";
}

TEST_F(SprintManagerTest, APotionCutsIntoACooldownOrASprintWithAFresh45Seconds) {
    Load();
    Potion();
    Seconds(45.5f);
    ASSERT_TRUE(sprint->isCooldownActive);
    // The cooldown is dropped, not paused: the button works again at once and the sprint gets its
    // full 45 seconds.
    Potion();
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(sprint->isActive);
    EXPECT_TRUE(Running());
    EXPECT_EQ(counter->text, "0:44");

    Seconds(20.0f);
    Potion();  // during a sprint: starts again from 45
    EXPECT_TRUE(sprint->isActive);
    EXPECT_EQ(counter->text, "0:44");
    // 20 + 44.5 s is well past the 45 s at which the first potion would have ended, so its old
    // countdown must have been stopped.
    Seconds(44.5f);
    EXPECT_TRUE(sprint->isActive) << "the first potion's end does not cut the second short";
    Seconds(1.0f);
    EXPECT_FALSE(sprint->isActive);

    MessageBus::Post(Messages::SPRINT_EFFECT, false);
    EXPECT_FALSE(sprint->isActive) << "false starts nothing";
}

TEST_F(SprintManagerTest, PressingDuringThePotionSprintUsesTheFreeSprintAndLeavesNoCooldown) {
    Load();
    Potion();
    Seconds(5.0f);
    // The press marks the free sprint as used and clears the cooldown, but does not restart the
    // countdown: 0:44 less 5 seconds is 0:39.
    Press();
    EXPECT_TRUE(sprint->firttim);
    EXPECT_EQ(counter->text, "0:39") << "the potion's countdown goes on";
    Seconds(40.5f);
    EXPECT_FALSE(sprint->isActive);
    EXPECT_FALSE(sprint->isCooldownActive);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(Running());
}

TEST_F(SprintManagerTest, WithoutTheCameraComponentOnlyTheBodyRuns) {
    Load(/*onlyospital=*/true);
    // With onlyospital set the camera reference stays null, and both starting and ending a sprint
    // have to work without it.
    EXPECT_EQ(sprint->playerCamera.get(), nullptr);
    Press();
    EXPECT_TRUE(Running());
    EXPECT_FALSE(CameraRunning());
    Seconds(9.5f);
    EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace ocels
