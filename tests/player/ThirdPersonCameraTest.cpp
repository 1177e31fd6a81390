// The third-person orbit camera: behind and above the body as it faces, turned further by
// the drag, stopped in front of a wall by its sphere cast, and off in first-person view.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "player/ThridPersonInput.h"
#include "rules/GlobalState.h"
#include "tests/support/BoxScene.h"
#include "tests/support/GameStateTest.h"

namespace ocels {
namespace {

class ThirdPersonCamera : public test::GameStateTest {
protected:
    ThridPersonInput& Build(cam view, bool wall) {
        GlobalState::mkmkmkmkm = view;
        ThridPersonInput* made = nullptr;
        LoadScene([&](Scene& s) {
            test::AddFloor(s);
            if (wall) test::AddBox(s, "Wall", {0, 2, -2.5f}, {10, 4, 0.4f});  // 2.3 m behind the body
            GameObject& rig = s.CreateObject("Player");
            rig.AddComponent<Camera>();  // the first-person eyes
            GameObject& body = s.CreateObject("PlayerBody", &rig.transform);
            GameObject& eyes = s.CreateObject("ThirdPersonCamera");
            made = &body.AddComponent<ThridPersonInput>();
            made->orbitCamera = &eyes.AddComponent<Camera>();
        });
        Frames(1);
        return *made;
    }
    glm::vec3 CameraAt(ThridPersonInput& t) { return t.orbitCamera->gameObject().transform.position(); }
};

TEST_F(ThirdPersonCamera, FollowsFromBehindAndAboveAndTurnsWithTheDrag) {
    ThridPersonInput& t = Build(cam::tps, false);
    EXPECT_FALSE(t.transform().parent()->gameObject().GetComponent<Camera>()->enabled());
    glm::vec3 at = CameraAt(t);
    EXPECT_NEAR(at.x, 0.0f, 1e-3f);
    EXPECT_NEAR(at.y, 3.0f, 1e-3f);
    EXPECT_NEAR(at.z, -4.0f, 1e-3f);
    // It looks at the point two metres over the body.
    glm::vec3 view = t.orbitCamera->gameObject().transform.forward();
    EXPECT_NEAR(glm::dot(view, glm::normalize(glm::vec3(0, 2, 0) - at)), 1.0f, 1e-3f);
    // The body turns east: the camera comes round to its west.
    t.transform().parent()->SetLocalEulerAngles({0, 90, 0});
    Frames(1);
    at = CameraAt(t);
    EXPECT_NEAR(at.x, -4.0f, 1e-3f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    // A drag of 450 turns it a further 90 degrees.
    t.touchDrag = 450.0f;
    Frames(1);
    EXPECT_NEAR(t.CameraAngle, 90.0f, 1e-3f);
    at = CameraAt(t);
    EXPECT_NEAR(at.z, 4.0f, 1e-3f);
}

TEST_F(ThirdPersonCamera, AWallBehindStopsTheCameraInFrontOfIt) {
    ThridPersonInput& t = Build(cam::tps, true);
    const glm::vec3 at = CameraAt(t);
    EXPECT_GT(at.z, -2.3f + 0.29f) << "the camera's sphere keeps clear of the wall";
    EXPECT_LT(at.z, 0.0f);
    EXPECT_GT(at.y, 2.0f);
}

TEST_F(ThirdPersonCamera, FirstPersonViewLeavesBodyAndOrbitCameraOff) {
    ThridPersonInput& t = Build(cam::fps, false);
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_FALSE(t.orbitCamera->gameObject().activeSelf());
    EXPECT_TRUE(t.transform().parent()->gameObject().GetComponent<Camera>()->enabled());
}

}  // namespace
}  // namespace ocels
