// What the global look values and special cameras mean on screen, on the showcase hall:
// each variant is drawn and compared with the plain picture.
#include "content/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "engine/render/ScreenOverlay.h"
#include "engine/render/Shader.h"
#include "engine/store/DataFolder.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include <unistd.h>

namespace ocels {
namespace {

// A saved frame decoded to tightly packed RGB bytes, row by row, three per pixel. An empty px
// means the file could not be read, which a test has to check itself before trusting comparisons.
struct Shot {
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    // Averages each channel over the half-open rectangle x0..x1, y0..y1 and scales it to 0..1. A
    // negative x1 or y1 stands for the full width or height, so no arguments means the whole
    // picture. The divisor is at least 1, so an empty picture gives black instead of a division by
    // zero. Bounds are not clamped: callers must stay inside the frame.
    glm::vec3 Mean(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const {
        if (x1 < 0) x1 = w;
        if (y1 < 0) y1 = h;
        glm::dvec3 sum(0.0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                for (int c = 0; c < 3; ++c) sum[c] += px[size_t((y * w + x) * 3 + c)];
        return glm::vec3(sum / double(std::max(1, (x1 - x0) * (y1 - y0))) / 255.0);
    }
    // Raw 0..255 channels, for exact equality where Mean would hide small differences. The caller
    // keeps x and y inside the picture.
    glm::ivec3 At(int x, int y) const {
        const unsigned char* p = &px[size_t((y * w + x) * 3)];
        return {p[0], p[1], p[2]};
    }
};

// Each test draws the plain hall or a variant through Draw and compares channel means or pixels,
// so thresholds are relative where possible and need no stored reference pictures.
class ScreenLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: runs under xvfb-run";
        // The process id keeps test processes running side by side out of each other's folders.
        dir = std::filesystem::temp_directory_path() / ("ocels-looks-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        DataFolder::SetOverride(dir);
        ShowcaseScene::Register();
    }
    void TearDown() override {
        DataFolder::SetOverride({});
        // The variants set shader globals and a keyword through static calls, not on an Engine, so
        // they are reset here to keep them from reaching the next test in this process.
        Shader::ResetGlobals();
        std::error_code ec;
        // A skipped SetUp returns before dir is assigned, yet TearDown still runs; the check
        // covers that case.
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // The hall after `change`, drawn for a few frames at 640x360.
    Shot Draw(const std::string& name, const std::function<void(Scene&)>& change = {}) {
        Engine engine;
        engine.LoadSceneNow(ShowcaseScene::kName);
        // The change is applied to the loaded scene before the first frame, so all three frames
        // already have it.
        if (change) change(*engine.activeScene());
        DesktopOptions o;
        o.width = 640;
        o.height = 360;
        o.frames = 3;
        o.fixedDeltaTime = 1.0f / 60.0f;
        o.followFocus = false;
        o.audio = false;
        o.vsync = false;
        o.renderScale = 1.0f;
        o.screenshotPath = (dir / (name + ".png")).string();
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
        // returning Shot cannot do.
        EXPECT_EQ(RunDesktop(engine, o), 0);
        Shot s;
        int n = 0;
        unsigned char* p = stbi_load(o.screenshotPath.c_str(), &s.w, &s.h, &n, 3);
        if (p) s.px.assign(p, p + s.w * s.h * 3);
        stbi_image_free(p);
        if (const char* keep = std::getenv("OCELS_TEST_SHOTS")) {
            std::error_code ec;
            std::filesystem::create_directories(keep, ec);
            // The error code overload keeps a failed copy from throwing, so keeping pictures
            // cannot fail a test.
            std::filesystem::copy_file(o.screenshotPath, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
        return s;
    }
    // Needs an object tagged MainCamera that carries a Camera; neither lookup is checked.
    static Camera& MainCamera(Scene& s) { return *s.FindWithTag("MainCamera")->GetComponent<Camera>(); }
    std::filesystem::path dir;
};

TEST_F(ScreenLooksTest, FalloffDesaturationAndBrightnessChangeThePicture) {
    Shot plain = Draw("plain");
    ASSERT_FALSE(plain.px.empty());
    // Sight cut short: the far corridor goes black; the near table stays.
    Shot blind = Draw("limited", [](Scene&) { Shader::SetGlobalFloat("_FalloffFactor", 0.6f); });
    EXPECT_LT(blind.Mean().x, plain.Mean().x * 0.7f);
    // The falloff colour is what distance fades into: a cloak's colour shows far away.
    Shot cloak = Draw("cloak", [](Scene&) { Shader::SetGlobalColor("_FalloffColor", {0.1f, 0.25f, 0.6f, 1}); });
    EXPECT_GT(cloak.Mean().z, plain.Mean().z + 0.03f);
    // Full desaturation: grey everywhere.
    Shot grey = Draw("grey", [](Scene&) { Shader::SetGlobalFloat("_DesaturationLevel", 1.0f); });
    glm::vec3 g = grey.Mean();
    // Equal channel means show grey on average; they do not prove that each pixel is grey.
    EXPECT_NEAR(g.x, g.y, 0.02f);
    EXPECT_NEAR(g.y, g.z, 0.02f);
    EXPECT_GT(plain.Mean().x - plain.Mean().z, 0.03f) << "the plain hall is red";
    // The brightness option.
    Shot bright = Draw("bright", [](Scene&) { Shader::SetGlobalFloat("_ShaderBrightness", 1.0f); });
    EXPECT_GT(bright.Mean().x, plain.Mean().x * 1.2f);
    // The keyword turns the falloff off: the corridor far end is lit again.
    Shot off = Draw("nofalloff", [](Scene&) {
        Shader::SetGlobalFloat("_FalloffFactor", 0.6f);
        Shader::EnableKeyword("TURN_OFF_FALLOFF");
    });
    // Both shots use a falloff factor of 0.6, so the gain measured here comes from the keyword.
    EXPECT_GT(off.Mean().x, blind.Mean().x * 1.3f);
}

TEST_F(ScreenLooksTest, SpecialCamerasAndTheFade) {
    Shot plain = Draw("plain");
    // The monster's camera: the same hall in bloodshot grey.
    Shot monster = Draw("monster", [](Scene& s) { MainCamera(s).SetReplacementShader("Custom/EnemyVision", "RenderType"); });
    glm::vec3 m = monster.Mean();
    EXPECT_GT(m.x, m.y * 1.5f);
    EXPECT_NEAR(m.y, m.z, 0.03f);

    // Bag vision: a second camera draws the bags' layer over the picture, through walls.
    auto hidden = [](Scene& s) {
        GameObject& bag = s.CreateObject("HiddenBag");
        bag.layer = 9;
        bag.transform.localPosition = {0.4f, 0.6f, 4.5f};  // behind the north wall
        bag.transform.localScale = glm::vec3(3.0f);
        bag.AddComponent<MeshFilter>(ModelRegistry::Get("MoneyBag"));
        bag.AddComponent<MeshRenderer>(std::make_shared<Material>());
        // Clears only bit 9 and leaves the other layers visible. Both shots go through this
        // lambda, so the second camera is all that differs between them.
        MainCamera(s).cullingMask &= ~(1u << 9);
    };
    Shot without = Draw("bags-hidden", hidden);
    Shot vision = Draw("bag-vision", [&](Scene& s) {
        hidden(s);
        GameObject& eyes = *s.FindWithTag("MainCamera");
        // As a child of the main camera with an untouched local transform, it shares that camera's
        // position and direction.
        GameObject& o = s.CreateObject("MoneyBagsCamera", &eyes.transform);
        auto& c = o.AddComponent<Camera>();
        const Camera& main = MainCamera(s);  // the same view
        c.fieldOfView = main.fieldOfView;
        c.nearClipPlane = main.nearClipPlane;
        c.farClipPlane = main.farClipPlane;
        c.cullingMask = 1u << 9;
        // Clearing depth alone keeps the colours already drawn but forgets the wall's depth, which
        // would otherwise hide the bag.
        c.clearFlags = CameraClearFlags::Depth;
        c.depth = 1;
        c.SetReplacementShader("Custom/XRay", "RenderType");
    });
    // An 80 x 120 pixel window just right of the centre of the 640 x 360 frame, where the bag is
    // expected.
    glm::vec3 glow = vision.Mean(320, 100, 400, 220), dark = without.Mean(320, 100, 400, 220);
    EXPECT_GT(glow.x, dark.x + 0.06f) << "the bag glows beyond the wall";
    EXPECT_GT(glow.y, dark.y + 0.06f);

    // The fade: an overlay of half-covering black halves the picture.
    Shot faded = Draw("faded", [](Scene& s) {
        auto& o = s.FindWithTag("MainCamera")->AddComponent<ScreenOverlay>();
        o.material = std::make_shared<Material>("Hidden/Fade");
        o.material->color = {0, 0, 0, 0.5f};
    });
    // Black at alpha 0.5 blends to 0 * 0.5 + plain * 0.5, hence half the mean.
    EXPECT_NEAR(faded.Mean().x, plain.Mean().x * 0.5f, 0.02f);
}

TEST_F(ScreenLooksTest, PixelModeShowsAnEightyPixelPictureWithHardEdges) {
    Shot pixel = Draw("pixel", [](Scene& s) {
        Camera& main = MainCamera(s);
        main.targetTexture = RenderTexture::Make(80, 45, 16);
        // The quad's material finds the texture by this name, so it must match mainTexture below.
        main.targetTexture->name = "PixelTexture";
        // Point sampling keeps each texel one flat colour; smooth filtering would blend neighbours
        // and break the block check.
        main.targetTexture->filterMode = FilterMode::Point;
        main.targetTexture->Create();
        main.cullingMask &= ~(1u << 10);
        // The pixel camera sees only the quad that shows the texture.
        GameObject& pc = s.CreateObject("PixelCamera");
        pc.transform.localPosition = {0, -50, 0};
        auto& cam = pc.AddComponent<Camera>();
        cam.cullingMask = 1u << 10;
        cam.clearFlags = CameraClearFlags::SolidColor;
        cam.nearClipPlane = 0.3f;
        GameObject& quad = s.CreateObject("RenderPlane");
        quad.layer = 10;
        // The quad sits at 0.31, just past the near plane so it is not clipped. The view's height
        // there is 2 * d * tan(fov / 2): a 60 degree field would give about 0.358, and 16/9 of
        // that, about 0.636, is the width.
        float d = cam.nearClipPlane + 0.01f, h = 2.0f * d * std::tan(glm::radians(cam.fieldOfView) * 0.5f);
        quad.transform.localPosition = pc.transform.localPosition + glm::vec3(0, 0, d);
        quad.transform.localScale = {h * 16.0f / 9.0f, h, 1.0f};
        quad.AddComponent<MeshFilter>(MeshBuilder::Quad());
        auto mat = std::make_shared<Material>("Unlit/Texture");
        mat->mainTexture = "PixelTexture";
        quad.AddComponent<MeshRenderer>(mat);
    });
    ASSERT_EQ(pixel.w, 640);
    // 640 / 80 = 8 screen pixels a picture pixel: inside a block every pixel is the same.
    int blocksChecked = 0, flat = 0;
    // Samples 8 rows by 11 columns, 88 blocks spread over the picture. In each, the outer ring of
    // pixels is skipped and the inner 6 x 6 compared, so slight bleeding at block edges does not
    // count.
    for (int by = 4; by < 40; by += 5)
        for (int bx = 4; bx < 76; bx += 7) {
            std::set<std::tuple<int, int, int>> colours;
            for (int y = by * 8 + 1; y < by * 8 + 7; ++y)
                for (int x = bx * 8 + 1; x < bx * 8 + 7; ++x) {
                    glm::ivec3 c = pixel.At(x, y);
                    colours.insert({c.x, c.y, c.z});
                }
            ++blocksChecked;
            flat += colours.size() == 1;
        }
    // Integer arithmetic: 88 * 9 / 10 is 79, so up to 9 blocks may be uneven.
    EXPECT_GE(flat, blocksChecked * 9 / 10);
    // An all-black frame would pass the flatness check too, so some brightness is required.
    EXPECT_GT(pixel.Mean().x, 0.05f) << "the hall shows in the picture";
}

}  // namespace
}  // namespace ocels
