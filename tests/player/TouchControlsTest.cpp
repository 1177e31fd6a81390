// The on-screen controls on a small canvas: two fingers at once (the stick walks while
// the pad turns), the input messages switching both off mid-drag and on again, and the
// dynamic joystick following the thumb and going back home when the option is turned off.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MessageBus.h"
#include "engine/core/TouchControls.h"
#include "player/HandleDynamicJoystickOptionChange.h"
#include "player/ResetJoystickPosition.h"
#include "player/TouchInputStatus.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

class TouchControls : public test::GameStateTest {
protected:
    void SetUp() override {
        Input::Reset();
        Input::state().touchUsed = true;
    }
    void Build(bool dynamic) {
        GlobalState::dynamicJoystickEnabled = dynamic;
        LoadScene([&](Scene& s) {
            GameObject& canvas = s.CreateObject("Touch Controls");
            canvas.AddComponent<Canvas>();
            status = &canvas.AddComponent<TouchInputStatus>();
            pad = &s.CreateObject("Touch Pad", &canvas.transform).AddComponent<TouchPad>();
            pad->rect = {0, 0, 1920, 1080};
            GameObject& r = s.CreateObject("Touch Region", &canvas.transform);
            region = &r.AddComponent<TouchRegion>();
            region->rect = {0, 380, 860, 700};
            r.AddComponent<HandleDynamicJoystickOptionChange>();  // finds the region on its object
            GameObject& j = s.CreateObject("Touch Joystick", &r.transform);
            stick = &j.AddComponent<TouchJoystick>();
            stick->rect = {160, 260, 300, 300};  // centred on (310, 790)
            j.AddComponent<ResetJoystickPosition>();
            region->joystick = stick;
            status->joystick = stick;
            status->touchpad = pad;
        });
        Frames(1);
    }
    // Fingers in reference-screen units.
    void Down(int64_t id, glm::vec2 at) {
        Input::state().touches.push_back({.position = at / glm::vec2(1920, 1080), .began = true, .id = id});
    }
    void MoveBy(int64_t id, glm::vec2 by) {
        for (auto& t : Input::state().touches)
            if (t.id == id) {
                t.delta += by / glm::vec2(1920, 1080);
                t.position += by / glm::vec2(1920, 1080);
            }
    }

    TouchInputStatus* status = nullptr;
    TouchPad* pad = nullptr;
    TouchRegion* region = nullptr;
    TouchJoystick* stick = nullptr;
};

TEST_F(TouchControls, OneThumbWalksWhileTheOtherLooksAndTheMessagesSwitchBothOffAndOn) {
    Build(false);
    Down(1, {310, 790});   // on the stick
    Down(2, {1400, 500});  // on the pad
    Frames(1);
    MoveBy(1, {0, -150});  // a full push up: forward
    MoveBy(2, {100, 0});
    Frames(1);
    EXPECT_NEAR(Input::Move().y, 1.0f, 1e-3f);
    EXPECT_NEAR(Input::Move().x, 0.0f, 1e-3f);
    // The stick's finger never reached the pad: only the pad's drag looks.
    EXPECT_NEAR(Input::Look().x, 10.0f, 1e-3f);
    EXPECT_NEAR(Input::Look().y, 0.0f, 1e-3f);

    MessageBus::Post(Messages::INPUT_OFF);
    MoveBy(2, {100, 0});
    Frames(1);
    EXPECT_EQ(Input::Move(), glm::vec2(0.0f)) << "the player kept walking with the controls off";
    EXPECT_EQ(Input::Look(), glm::vec2(0.0f));
    EXPECT_FALSE(stick->visible());

    // Back on, the fingers still held from before take nothing; new ones do.
    MessageBus::Post(Messages::INPUT_ON);
    MoveBy(2, {100, 0});
    Frames(1);
    EXPECT_TRUE(stick->visible());
    EXPECT_EQ(Input::Look(), glm::vec2(0.0f));
    Down(3, {1000, 300});
    Frames(1);
    MoveBy(3, {0, -50});
    Frames(1);
    EXPECT_NEAR(Input::Look().y, 5.0f, 1e-3f);
}

TEST_F(TouchControls, TheDynamicStickFollowsTheThumbAndGoesHomeWhenTheOptionIsTurnedOff) {
    Build(true);
    EXPECT_TRUE(region->interactable);
    Down(1, {600, 500});  // in the region, away from the stick
    Frames(1);
    EXPECT_EQ(stick->Centre(), glm::vec2(600, 500));
    EXPECT_EQ(Input::Look(), glm::vec2(0.0f)) << "the region's touch reached the pad";
    MoveBy(1, {75, 0});
    Frames(1);
    EXPECT_NEAR(Input::Move().x, 0.5f, 1e-3f);

    GlobalState::dynamicJoystickEnabled = false;
    MessageBus::Post(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED);
    EXPECT_EQ(stick->Centre(), glm::vec2(310, 790));
    EXPECT_FALSE(region->interactable);
    // With the option off a touch in the region beside the stick looks instead.
    Input::state().touches.clear();
    Down(2, {600, 500});
    Frames(1);
    MoveBy(2, {0, 20});
    Frames(1);
    EXPECT_EQ(stick->Centre(), glm::vec2(310, 790));
    EXPECT_NEAR(Input::Look().y, -2.0f, 1e-3f);
}

}  // namespace
}  // namespace ocels
