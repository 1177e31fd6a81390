// The desktop's options reach the player of a running game at once: the look sensitivity
// sets the turn per mouse pixel, invert-Y flips it, the field of view changes the camera's
// projection, head-bob off keeps the view still, and a rebound key walks.
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/KeyBindings.h"
#include "engine/fpc/ViewPreferences.h"
#include "engine/render/Camera.h"
#include "rules/DesktopSettings.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/PlayerScene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace ocels {
namespace {

class DesktopOptionsApplyTest : public test::PlayerSceneTest {
protected:
    DesktopOptionsApplyTest() { test::ResetProcessState(); }
    ~DesktopOptionsApplyTest() override { test::ResetProcessState(); }
    void SetUp() override { LoadPlayerScene(); }

    // Degrees the view turns this frame for a mouse moved by `pixels` (x right, y up).
    glm::vec2 TurnFor(glm::vec2 pixels) {
        Input::state().look = pixels * 0.1f;  // the desktop's look units: a tenth of a pixel
        glm::vec2 turn = input->LookInput();
        Input::state().look = glm::vec2(0.0f);
        return turn;
    }
};

TEST_F(DesktopOptionsApplyTest, SensitivityScalesTheTurnPerMousePixelAndInvertYFlipsIt) {
    ASSERT_FALSE(DesktopSettings::Set("sensitivity", "2.0"));
    const glm::vec2 slow = TurnFor({1, 1});
    EXPECT_NEAR(slow.x, 0.1f * 2.0f * input->lookDegreesPerUnit, 1e-5f);
    EXPECT_GT(slow.y, 0.0f);
    ASSERT_FALSE(DesktopSettings::Set("sensitivity", "8.0"));
    const glm::vec2 fast = TurnFor({1, 1});
    EXPECT_NEAR(fast.x / slow.x, 4.0f, 1e-4f);
    EXPECT_NEAR(fast.y / slow.y, 4.0f, 1e-4f);

    ASSERT_FALSE(DesktopSettings::SetFlag("invertY", true));
    const glm::vec2 inverted = TurnFor({1, 1});
    EXPECT_FLOAT_EQ(inverted.x, fast.x);
    EXPECT_FLOAT_EQ(inverted.y, -fast.y);
    // A script's exact turn is the script's, not the mouse's.
    Input::state().turn = {0.0f, 10.0f};
    EXPECT_FLOAT_EQ(input->LookInput().y, 10.0f);
    Input::state().turn = glm::vec2(0.0f);
    // The pitch the player sees moves the other way too.
    const float before = camera->pitch();
    Input::state().look = {0.0f, 10.0f};
    Frames(1);
    EXPECT_GT(camera->pitch(), before);
}

TEST_F(DesktopOptionsApplyTest, TheFieldOfViewChangesTheProjectionOfTheRunningGame) {
    Camera& view = *cameraObject->GetComponent<Camera>();
    const float level = view.fieldOfView;
    const glm::mat4 before = view.projectionMatrix();
    ASSERT_FALSE(DesktopSettings::SetNumber("fieldOfView", 90.0f));
    Seconds(2.0f);
    EXPECT_NEAR(view.fieldOfView, 90.0f, 0.01f);
    const glm::mat4 after = view.projectionMatrix();
    EXPECT_NEAR(after[1][1], 1.0f / std::tan(glm::radians(45.0f)), 1e-4f);
    EXPECT_LT(after[1][1], before[1][1]);
    // Out of range is refused and changes nothing.
    EXPECT_TRUE(DesktopSettings::SetNumber("fieldOfView", 200.0f));
    EXPECT_FLOAT_EQ(ViewPreferences::fieldOfView, 90.0f);
    (void)level;
}

TEST_F(DesktopOptionsApplyTest, HeadBobOffKeepsTheViewLevelWhileWalking) {
    auto bobRange = [&] {
        float low = 1e9f, high = -1e9f;
        Input::state().move = {0.0f, 1.0f};
        for (int i = 0; i < 90; ++i) {
            Frames(1);
            const float y = cameraObject->transform.localPosition.y;
            low = std::min(low, y);
            high = std::max(high, y);
        }
        Input::state().move = glm::vec2(0.0f);
        return high - low;
    };
    EXPECT_GT(bobRange(), 0.01f);
    ASSERT_FALSE(DesktopSettings::SetFlag("headBob", false));
    EXPECT_LT(bobRange(), 1e-4f);
}

TEST_F(DesktopOptionsApplyTest, AReboundKeyWalksAndTheOldOneNoLonger) {
    ASSERT_FALSE(DesktopSettings::Set(DesktopSettings::KeyOption("Forward"), "I"));
    // What the desktop does with a press of I and of W.
    for (const auto& key : KeyBindings::GameKeysFor("I")) Input::state().held.insert(key);
    EXPECT_EQ(input->MoveInput(), glm::vec2(0.0f, 1.0f));
    Input::state().held.clear();
    for (const auto& key : KeyBindings::GameKeysFor("W")) Input::state().held.insert(key);
    EXPECT_EQ(input->MoveInput(), glm::vec2(0.0f));
    Input::state().held.clear();
    // A key no action uses still reaches the game as itself.
    EXPECT_EQ(KeyBindings::GameKeysFor("Return"), std::vector<std::string>{"Return"});
}

}  // namespace
}  // namespace ocels
