// Looking around: sensitivity, script turns, pitch limits, the camera component switched
// off and on, head bob, and held keys walking.
#include "engine/core/GameObject.h"
#include "tests/support/PlayerScene.h"

#include <algorithm>

namespace ocels {
namespace {

// Drives the first-person camera through the shared Input state and checks where the view and the
// body end up. LoadPlayerScene has to come first, since the camera, input and controller used by
// the checks belong to the loaded scene. A test then writes look, move or held keys into
// Input::state(), and Frames, Seconds or Walk runs the engine so that the player's components act
// on them. Turn works in exact degrees, while look is scaled by sensitivity.
class CameraInputTest : public test::PlayerSceneTest {};

TEST_F(CameraInputTest, LookIsScaledBySensitivityAndScriptTurnsAreExact) {
    LoadPlayerScene();
    Input::state().look = {10, 0};  // a 100-pixel mouse sweep
    Frames(1);
    EXPECT_NEAR(camera->yaw(), 10 * 5 * 0.5f, 1e-3f);
    // At half the sensitivity the same sweep back undoes only half the turn: -10 * 2.5 * 0.5 =
    // -12.5 degrees, leaving 25 - 12.5 = 12.5.
    input->SetLookSensitivity(2.5f, 2.5f);
    Input::state().look = {-10, 0};
    Frames(1);
    EXPECT_NEAR(camera->yaw(), 25.0f - 12.5f, 1e-3f);

    Turn(90 - 12.5f, 0);
    EXPECT_NEAR(camera->yaw(), 90.0f, 1e-3f);
    glm::vec3 forward = cameraObject->transform.forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f) << "yaw turns to the right";
    Walk({0, 1}, 1.0f);
    EXPECT_GT(Feet().x, 1.5f) << "and the body walks the way it looks";
    EXPECT_NEAR(Feet().z, 0.0f, 0.01f);

    Turn(0, 30);
    EXPECT_NEAR(cameraObject->transform.forward().y, 0.5f, 1e-3f) << "pitch up";
    Turn(0, 200);
    EXPECT_NEAR(camera->pitch(), camera->pitchMin, 1e-3f) << "held at the limit";
}

TEST_F(CameraInputTest, SensitivityKeptAsDefaultSurvivesStateSwitches) {
    LoadPlayerScene();
    input->AddPreset({"Drunk", {{"lookDegreesPerUnit", 0.25f}}});
    input->SetLookSensitivity(2.5f, 2.5f);
    // Makes the new sensitivity part of the default state, which is what the fields return to when
    // "Drunk" is switched off again.
    input->RefreshDefaultState();
    input->SetState("Drunk", true);
    input->SetState("Drunk", false);
    EXPECT_FLOAT_EQ(input->mouseLookSensitivityX, 2.5f);
    EXPECT_FLOAT_EQ(input->mouseLookSensitivityY, 2.5f);
}

TEST_F(CameraInputTest, ADisabledCameraLeavesTheViewToOthersAndResumesFromThere) {
    LoadPlayerScene([](Scene& s) { s.CreateObject("Face").transform.SetPosition({-5, 1.6f, 0}); });
    camera->SetEnabled(false);
    Turn(45, 0);
    EXPECT_NEAR(camera->yaw(), 0.0f, 1e-4f) << "no look input while off";
    // A monster's kill turns the view to its face.
    cameraObject->transform.LookAt(scene().Find("Face")->transform.position());
    Frames(1);
    EXPECT_NEAR(cameraObject->transform.forward().x, -1.0f, 1e-3f) << "nothing turned it back";
    camera->SetEnabled(true);
    // Yaw grows to the right, so facing -x is a quarter turn left. The sign is settled below,
    // where 10 degrees more gives -90 + 10 = -80.
    EXPECT_NEAR(std::abs(camera->yaw()), 90.0f, 1e-2f);
    EXPECT_NEAR(cameraObject->transform.forward().x, -1.0f, 1e-3f) << "carries on from where it points";
    EXPECT_NEAR(player->transform.forward().x, -1.0f, 1e-3f) << "with the body turned to match";
    Turn(10, 0);
    EXPECT_NEAR(camera->yaw(), -80.0f, 1e-2f);
}

TEST_F(CameraInputTest, HeadBobFollowsWalkingAndSettlesWhenStill) {
    LoadPlayerScene();
    float eyes = FirstPersonRig::kEyeHeight;
    float low = eyes, high = eyes;
    Input::state().move = {0, 1};
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        low = std::min(low, cameraObject->transform.localPosition.y);
        high = std::max(high, cameraObject->transform.localPosition.y);
    }
    Input::state().move = {0, 0};
    EXPECT_GT(high - low, 0.04f);
    EXPECT_LT(high - low, 0.1f);
    // The bob needs time to fade after the stick is let go, so the eye height is compared only
    // after a second of standing.
    Seconds(1.0f);
    EXPECT_NEAR(cameraObject->transform.localPosition.y, eyes, 1e-3f);
}

TEST_F(CameraInputTest, HeldKeysWalkLikeTheStick) {
    LoadPlayerScene();
    Input::state().held = {"D"};
    Seconds(1.0f);
    Input::state().held.clear();
    EXPECT_GT(Feet().x, 2.0f);
    EXPECT_NEAR(Feet().z, 0.0f, 0.01f);
}

}  // namespace
}  // namespace ocels
