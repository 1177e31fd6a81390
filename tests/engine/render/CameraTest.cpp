#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>

namespace ocels {
namespace {

class CameraTest : public test::EngineTest {
protected:
    void SetUp() override {
        Input::state().screenWidth = 1600;
        Input::state().screenHeight = 900;
    }
    Camera& MakeCamera(const std::string& name = "Cam", const std::string& tag = "Untagged") {
        GameObject& o = scene().CreateObject(name);
        o.SetTag(tag);
        return o.AddComponent<Camera>();
    }
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraTest, TapRaysLeaveTheNearPlaneThroughTheViewportPoint) {
    LoadScene();
    Camera& cam = MakeCamera();
    cam.fieldOfView = 90.0f;
    cam.nearClipPlane = 0.5f;
    const float aspect = 1600.0f / 900.0f;
    ASSERT_FLOAT_EQ(cam.aspect(), aspect);

    // The centre looks straight ahead from the near plane.
    Ray centre = cam.ViewportPointToRay({0.5f, 0.5f});
    ExpectNear(centre.origin, {0, 0, 0.5f});
    ExpectNear(centre.direction, {0, 0, 1});

    // The right edge is +x in our left-handed world: tan(45°) = 1 times the aspect.
    Ray right = cam.ViewportPointToRay({1.0f, 0.5f});
    ExpectNear(right.origin, {0.5f * aspect, 0, 0.5f});
    ExpectNear(right.direction, glm::normalize(glm::vec3(aspect, 0, 1)));

    // The top-left corner of the screen, as the pointer reports it, is viewport (0, 1).
    Ray topLeft = cam.ViewportPointToRay(cam.ScreenToViewport({0.0f, 0.0f}));
    EXPECT_LT(topLeft.direction.x, 0.0f);
    EXPECT_GT(topLeft.direction.y, 0.0f);
}

TEST_F(CameraTest, ViewportAndWorldPointsRoundTripForAPosedCamera) {
    LoadScene();
    Camera& cam = MakeCamera();
    cam.transform().SetPosition({3, 1.6f, -2});
    cam.transform().SetEulerAngles({20, 135, 0});
    cam.fieldOfView = 40.0f;

    struct Case {
        glm::vec3 viewport;
        ViewportRect rect;
        bool ortho;
    };
    const Case cases[] = {
        {{0.5f, 0.5f, 4.0f}, {}, false},
        {{0.1f, 0.9f, 12.0f}, {}, false},
        {{0.8f, 0.2f, 1.0f}, {0.5f, 0.0f, 0.5f, 1.0f}, false},  // right half of a split screen
        {{0.3f, 0.7f, 6.0f}, {}, true},
    };
    for (const auto& c : cases) {
        cam.rect = c.rect;
        cam.orthographic = c.ortho;
        glm::vec3 world = cam.ViewportToWorldPoint(c.viewport);
        ExpectNear(cam.WorldToViewportPoint(world), c.viewport, 1e-3f);
        // The ray through the point passes through the world point.
        Ray r = cam.ViewportPointToRay({c.viewport.x, c.viewport.y});
        glm::vec3 toWorld = glm::normalize(world - r.origin);
        ExpectNear(toWorld, r.direction, 1e-3f);
    }
}

TEST_F(CameraTest, AspectFollowsTheTargetTextureOrTheViewport) {
    LoadScene();
    Camera& cam = MakeCamera();
    cam.rect = {0.0f, 0.0f, 0.5f, 1.0f};
    EXPECT_FLOAT_EQ(cam.aspect(), 800.0f / 900.0f);
    cam.targetTexture = RenderTexture::Make(80, 45);
    EXPECT_FLOAT_EQ(cam.aspect(), 80.0f / 45.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    LoadScene();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& other = MakeCamera("Other");
    Camera& off = MakeCamera("Off", "MainCamera");
    Camera& hidden = MakeCamera("Hidden", "MainCamera");
    Camera& player = MakeCamera("Player", "MainCamera");
    off.SetEnabled(false);
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &player);
    player.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    (void)other;
}

TEST_F(CameraTest, AllCamerasComeInDepthOrderSkippingDisabledOnes) {
    LoadScene();
    Camera& overlay = MakeCamera("Overlay");
    overlay.depth = 5;
    Camera& main = MakeCamera("Main");
    main.depth = -1;
    Camera& monster = MakeCamera("Monster");
    monster.depth = 2;
    monster.SetEnabled(false);
    std::vector<Camera*> order = Camera::AllCameras(scene());
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], &main);
    EXPECT_EQ(order[1], &overlay);
}

TEST_F(CameraTest, CullingMaskAndReplacementShader) {
    LoadScene();
    Camera& cam = MakeCamera();
    const int weapon = 11;
    cam.cullingMask &= ~(1u << weapon);
    EXPECT_FALSE(cam.DrawsLayer(weapon));
    EXPECT_TRUE(cam.DrawsLayer(0));
    EXPECT_FALSE(cam.DrawsLayer(40));
    cam.SetReplacementShader("MonsterVision", "RenderType");
    EXPECT_EQ(cam.replacementShader(), "MonsterVision");
    EXPECT_EQ(cam.replacementTag(), "RenderType");
    cam.ResetReplacementShader();
    EXPECT_TRUE(cam.replacementShader().empty());
}

}  // namespace
}  // namespace ocels
