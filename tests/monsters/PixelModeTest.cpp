/*
 * Checks that pixel mode redirects the level's cameras into one picture 80 pixels wide and shows
 * it on a quad in front of a separate camera. StartLevel builds the scene by hand from the
 * selected mode and monster, and PikselozaFixSettings does the rewiring over the first three
 * frames. Each test therefore sets its globals and screen size first, loads, runs frames, and only
 * then reads the cameras through CameraOf and the settings through fix(). The last test covers the
 * other end, when destroying the owner frees the picture.
 */
#include "effects/DestroyRenderTexture.h"
#include "effects/MoneyBagsVisionEffect.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "monsters/EnemyCameraSettings.h"
#include "monsters/PikselozaFixSettings.h"
#include "tests/effects/EffectsFixture.h"

#include <cmath>

namespace ocels {
namespace {

// A level with the player camera, a monster view, the bags-vision camera and the pixel
// camera with its quad.
class PixelModeTest : public test::EffectsTest {
protected:
    // `bagsFromThePotion`: the bags-vision camera is left for the settings to find on the
    // level's bag-sight potion.
    void StartLevel(Mode mode, Enemy enemy = Enemy::Rizuzi, bool bagsFromThePotion = false) {
        GlobalState::mode = mode;
        GlobalState::enemy = enemy;
        LoadScene([bagsFromThePotion](Scene& s) {
            AddCamera(s, "PlayerCamera", "MainCamera");
            Camera& view = AddCamera(s, "EnemyCamera");
            view.gameObject().AddComponent<EnemyCameraSettings>().cam = &view;
            Camera& bags = AddCamera(s, "MoneyBagsCamera");

            GameObject& pixel = s.CreateObject("PixelCamera");
            pixel.transform.localPosition = {0, 1, 0};
            Camera& pixelCamera = pixel.AddComponent<Camera>();
            // Starts switched off, so finding it enabled later shows that the settings turned it
            // on.
            pixelCamera.SetEnabled(false);
            GameObject& quad = s.CreateObject("RenderPlane", &pixel.transform);
            quad.layer = Layers::Weapon;
            quad.AddComponent<MeshRenderer>(std::make_shared<Material>("Unlit/Texture"));
            auto& fix = pixel.AddComponent<PikselozaFixSettings>();
            fix.pixelCamera = &pixelCamera;
            fix.renderPlane = &quad.transform;
            // Exactly one route to the bags camera is wired: through the potion the settings' own
            // pointer stays unset and has to be filled by lookup.
            if (bagsFromThePotion)
                s.CreateObject("BagSight").AddComponent<MoneyBagsVisionEffect>().moneyBagsCamera = &bags.gameObject();
            else
                fix.moneyBagsCamera = &bags;
        });
    }
    Camera& CameraOf(const char* name) { return *scene().FindIncludingInactive(name)->GetComponent<Camera>(); }
    PikselozaFixSettings& fix() { return *scene().FindIncludingInactive("PixelCamera")->GetComponent<PikselozaFixSettings>(); }
};

TEST_F(PixelModeTest, ThePictureIs80WideAndAsHighAsTheScreensShape) {
    struct Case {
        int width, height;
        int expectedHeight;
    };
    const Case cases[] = {
        {1280, 720, 45},   // 16:9
        {1024, 768, 60},   // 4:3
        {1920, 1080, 45},
        {2340, 1080, 37},  // a tall phone held sideways: 36.9 rounds up
        {720, 1280, 142},  // upright
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The screen size goes in before the level loads, because the texture takes its height
        // from it: 1024 x 768 gives 80 * 768 / 1024 = 60.
        Input::state().screenWidth = c.width;
        Input::state().screenHeight = c.height;
        StartLevel(Mode::PIXEL);
        Frames(3);
        ASSERT_NE(fix().renderTexture, nullptr);
        EXPECT_EQ(fix().renderTexture->width(), 80);
        EXPECT_EQ(fix().renderTexture->height(), c.expectedHeight);
    }
    EXPECT_EQ(PikselozaFixSettings::TextureSize(80, 1280, 720), glm::ivec2(80, 45));
    // The width rules here: 80 * 10 / 100000 is 0.008, which would round to a texture without
    // rows, so the height is held at one.
    EXPECT_EQ(PikselozaFixSettings::TextureSize(80, 100000, 10), glm::ivec2(80, 1));
}

TEST_F(PixelModeTest, TheBagSightPotionsCameraDrawsIntoTheSmallPictureToo) {
    StartLevel(Mode::PIXEL, Enemy::Rizuzi, true);
    Frames(3);
    ASSERT_NE(fix().renderTexture, nullptr);
    EXPECT_EQ(fix().moneyBagsCamera, &CameraOf("MoneyBagsCamera"));
    EXPECT_EQ(CameraOf("MoneyBagsCamera").targetTexture, fix().renderTexture);
}

TEST_F(PixelModeTest, TheLevelIsDrawnIntoTheSmallPictureAndShownOnTheQuad) {
    StartLevel(Mode::PIXEL);
    Frames(2);
    // The player rig and the monster get two frames to set up their cameras first.
    EXPECT_TRUE(CameraOf("PixelCamera").enabled());
    // After two frames the pixel camera is already on, but the others are redirected only in the
    // third, so fewer than three frames is too early to look for the texture.
    EXPECT_EQ(CameraOf("PlayerCamera").targetTexture, nullptr);
    Frames(1);

    const auto& texture = fix().renderTexture;
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(texture->filterMode, FilterMode::Point);
    EXPECT_EQ(texture->depthBits(), 16);
    EXPECT_EQ(fix().mainCamera, &CameraOf("PlayerCamera"));
    for (const char* name : {"PlayerCamera", "EnemyCamera", "MoneyBagsCamera"})
        EXPECT_EQ(CameraOf(name).targetTexture, texture) << name;
    // No target means it draws to the screen; sharing the others' target would have it draw into
    // the very picture it is showing.
    EXPECT_EQ(CameraOf("PixelCamera").targetTexture, nullptr);

    // Only the pixel camera sees the quad, and it sees nothing else.
    EXPECT_FALSE(CameraOf("PlayerCamera").DrawsLayer(Layers::Weapon));
    EXPECT_TRUE(CameraOf("PlayerCamera").DrawsLayer(Layers::Default));
    EXPECT_EQ(CameraOf("PixelCamera").cullingMask, 1u << Layers::Weapon);

    GameObject& quad = *scene().Find("RenderPlane");
    EXPECT_EQ(quad.GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture, texture->name);
    // The material refers to the texture by name, so the equality above would also hold for two
    // empty names; this rules that out.
    EXPECT_FALSE(texture->name.empty());
    // It fills the pixel camera's view just beyond its near plane (0.3 + 0.01, 60 degrees).
    const float h = 2.0f * 0.31f * std::tan(glm::radians(30.0f));
    // About 0.358 high, and 0.636 wide on the 1280 x 720 screen this test expects.
    EXPECT_NEAR(quad.transform.localScale.y, h, 1e-5f);
    EXPECT_NEAR(quad.transform.localScale.x, h * 1280.0f / 720.0f, 1e-5f);
    EXPECT_EQ(quad.transform.localScale.z, 1.0f);
    const glm::vec3 at = quad.transform.position();
    // The pixel camera stands at (0, 1, 0), so in world space the quad's centre is 0.31 along z at
    // the camera's height.
    EXPECT_NEAR(glm::distance(at, glm::vec3(0, 1, 0.31f)), 0.0f, 1e-5f);
}

TEST_F(PixelModeTest, WithoutAMonsterItsViewKeepsDrawingToTheScreen) {
    StartLevel(Mode::PIXEL, Enemy::Sandbox);
    Frames(3);
    // Sandbox has no monster, so only this view is left alone while the player's is still
    // redirected.
    EXPECT_EQ(CameraOf("EnemyCamera").targetTexture, nullptr);
    EXPECT_EQ(CameraOf("PlayerCamera").targetTexture, fix().renderTexture);
}

TEST_F(PixelModeTest, OtherModesSwitchThePixelCameraOff) {
    StartLevel(Mode::STANDARD);
    Frames(3);
    EXPECT_FALSE(scene().FindIncludingInactive("PixelCamera")->activeSelf());
    EXPECT_EQ(fix().renderTexture, nullptr);
    EXPECT_EQ(CameraOf("PlayerCamera").targetTexture, nullptr);
    EXPECT_TRUE(CameraOf("PlayerCamera").DrawsLayer(Layers::Weapon));
}

TEST_F(PixelModeTest, ThePictureIsFreedWithItsObject) {
    StartLevel(Mode::PIXEL);
    Frames(3);
    // This copy keeps the RenderTexture object alive after its component has gone, so IsCreated()
    // can still be asked and tells of the release itself, not of the last pointer dropping.
    std::shared_ptr<RenderTexture> texture = fix().renderTexture;
    ASSERT_TRUE(texture->IsCreated());

    // A second owner, DestroyRenderTexture, must release its texture in the same way, and the test
    // holds a pointer to this one too.
    auto spare = RenderTexture::Make(64, 64);
    spare->Create();
    GameObject& mirror = scene().CreateObject("Mirror");
    mirror.AddComponent<DestroyRenderTexture>().renderTexture = spare;

    scene().Destroy(*scene().Find("PixelCamera"));
    scene().Destroy(mirror);
    EXPECT_TRUE(texture->IsCreated());  // destroys happen at the end of the frame
    Frames(1);
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_FALSE(spare->IsCreated());
}

}  // namespace
}  // namespace ocels
