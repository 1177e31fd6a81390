// The real window under a display (Xvfb in CI): a menu button clicked through SDL's event
// queue starts a scene with a camera, frames are drawn and the last one is saved.
#include "content/Content.h"
#include "content/ShowcaseScene.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Widgets.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/level/LevelScenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "engine/store/DataFolder.h"

#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

namespace ocels {
namespace {

bool HaveDisplay() { return std::getenv("DISPLAY") && *std::getenv("DISPLAY"); }

class DesktopSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no DISPLAY: the desktop test runs under xvfb-run";
        dir = std::filesystem::temp_directory_path() / ("ocels-desktop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        DataFolder::SetOverride(dir);
        RegisterContent();  // the models and figures the scenes show
    }
    // Keeps a copy of a saved frame when OCELS_TEST_SHOTS names a folder (to look at).
    void Keep(const std::filesystem::path& png, const std::string& name) {
        if (const char* keep = std::getenv("OCELS_TEST_SHOTS")) {
            std::error_code ec;
            std::filesystem::create_directories(keep, ec);
            std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing, ec);
        }
    }
    static DesktopOptions Scripted(int frames) {
        DesktopOptions options;
        options.frames = frames;
        options.fixedDeltaTime = 1.0f / 60.0f;
        options.followFocus = false;
        options.audio = false;
        options.vsync = false;
        return options;
    }
    void TearDown() override {
        DataFolder::SetOverride({});
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
};

TEST_F(DesktopSmokeTest, ScriptedClickStartsTheGameAndTheLastFrameIsSaved) {
    int clicks = 0;
    bool cursorFreeInMenu = false;
    Engine::RegisterScene("SmokeMenu", [&](Scene& s) {
        auto& canvasObject = s.CreateObject("Canvas");
        canvasObject.AddComponent<Canvas>();
        auto& bg = s.CreateObject("Background", &canvasObject.transform).AddComponent<Image>();
        bg.rect = {0, 0, 1920, 1080};
        bg.color = {0.1f, 0.02f, 0.02f, 1.0f};
        auto& title = s.CreateObject("Title", &canvasObject.transform).AddComponent<Text>();
        title.rect = {360, 150, 1200, 160};
        title.text = "OCELS";
        title.fontSize = 120;
        auto& play = s.CreateObject("Play", &canvasObject.transform).AddComponent<Button>();
        play.rect = {760, 600, 400, 120};
        play.label = "Play";
        play.AddListener([&] {
            ++clicks;
            cursorFreeInMenu = !Input::state().pointerCaptured;
            Engine::Current().LoadScene("SmokeLevel");
        });
    });
    Engine::RegisterScene("SmokeLevel", [](Scene& s) {
        s.CreateObject("Player").SetTag("Player");
        auto& cam = s.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        auto& canvasObject = s.CreateObject("HUD");
        canvasObject.AddComponent<Canvas>();
        auto& label = s.CreateObject("Bags", &canvasObject.transform).AddComponent<Text>();
        label.rect = {40, 30, 600, 80};
        label.text = "Bags 0/20";
        label.align = TextAlign::Left;
    });

    Engine engine;
    engine.LoadSceneNow("SmokeMenu");
    DesktopOptions options = Scripted(20);
    options.screenshotPath = (dir / "last.png").string();
    options.clicks.push_back({3, "Play", {}});

    int frames = 0;
    ASSERT_EQ(RunDesktop(engine, options, [&] { ++frames; }), 0);
    EXPECT_EQ(frames, 20);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(cursorFreeInMenu);
    EXPECT_EQ(engine.activeSceneName(), "SmokeLevel");
    EXPECT_TRUE(Input::state().pointerCaptured) << "a scene with a main camera captures the mouse";

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(options.screenshotPath.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
    bool uniform = true;
    for (int i = 3; i < w * h * 3 && uniform; i += 3)
        uniform = px[i] == px[0] && px[i + 1] == px[1] && px[i + 2] == px[2];
    stbi_image_free(px);
    EXPECT_FALSE(uniform) << "the HUD text must show on the saved frame";
    Keep(options.screenshotPath, "smoke-level.png");
}

// Every kind of widget, driven by clicks through SDL: the toggle flips, the slider jumps to
// where it was clicked, the drop-down opens and picks an option, the carousel turns, a
// button under a plain image still clicks through its label, a disabled one does not.
TEST_F(DesktopSmokeTest, WidgetsAnswerClicks) {
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    Dropdown* dropdown = nullptr;
    Carousel* carousel = nullptr;
    int quitClicks = 0, lockedClicks = 0;
    Engine::RegisterScene("Gallery", [&](Scene& s) {
        auto& root = s.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        auto add = [&](const char* name, Transform* parent = nullptr) -> GameObject& {
            return s.CreateObject(name, parent ? parent : &root.transform);
        };
        auto& bg = add("Background").AddComponent<Image>();
        bg.rect = {0, 0, 1920, 1080};
        bg.color = {0.05f, 0.03f, 0.03f, 1.0f};
        auto& title = add("Title").AddComponent<Text>();
        title.rect = {0, 40, 1920, 140};
        title.text = "Options";
        title.fontSize = 96;
        toggle = &add("Toggle").AddComponent<Toggle>();
        toggle->rect = {200, 250, 600, 80};
        toggle->label = "Dynamic joystick";
        slider = &add("Slider").AddComponent<Slider>();
        slider->rect = {200, 400, 800, 60};
        slider->maxValue = 10;
        dropdown = &add("Dropdown").AddComponent<Dropdown>();
        dropdown->rect = {1100, 250, 500, 80};
        dropdown->AddOptions({"English", "Polski", "Русский"});
        carousel = &add("Carousel").AddComponent<Carousel>();
        carousel->rect = {200, 560, 800, 240};
        carousel->items = {"Mansion", "Hospital", "School"};
        auto& quit = add("Quit").AddComponent<Button>();
        quit.rect = {1100, 700, 500, 110};
        quit.label = "Quit";
        quit.AddListener([&] { ++quitClicks; });
        // A label child with its own raycast target: the click still belongs to the button.
        auto& label = add("QuitShade", &quit.transform()).AddComponent<Image>();
        label.rect = {10, 10, 100, 90};
        label.color = {0.4f, 0.0f, 0.0f, 0.6f};
        auto& locked = add("Locked").AddComponent<Button>();
        locked.rect = {1100, 860, 500, 110};
        locked.label = "Locked";
        locked.interactable = false;
        locked.AddListener([&] { ++lockedClicks; });
        auto& timer = add("Timer").AddComponent<Image>();
        timer.rect = {1700, 40, 160, 160};
        timer.color = {0.7f, 0.05f, 0.05f, 0.9f};
        timer.fillMethod = ImageFill::Radial;
        timer.fillAmount = 0.66f;
    });
    Engine engine;
    engine.LoadSceneNow("Gallery");
    DesktopOptions options = Scripted(12);
    options.screenshotPath = (dir / "gallery.png").string();
    auto at = [](float x, float y) { return glm::vec2(x / 1920.0f, y / 1080.0f); };
    options.clicks = {
        {1, "Toggle", {}},
        {2, "", at(200 + 800 * 0.75f, 430)},     // three quarters along the slider
        {3, "Dropdown", {}},
        {4, "", at(1350, 250 + 80 * 2 + 40)},    // the second option below the box
        {5, "", at(950, 680)},                   // the carousel's right arrow
        {6, "QuitShade", {}},
        {7, "Locked", {}},
        {9, "Dropdown", {}},                     // left open for the picture
    };
    ASSERT_EQ(RunDesktop(engine, options), 0);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_NEAR(slider->value(), 7.5f, 0.1f);
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(carousel->index(), 1);
    EXPECT_EQ(quitClicks, 1);
    EXPECT_EQ(lockedClicks, 0);
    Keep(options.screenshotPath, "widgets.png");
}

}  // namespace
}  // namespace ocels

namespace ocels {
namespace {

// The renderer's hall: level geometry, props, figures and the level look on one frame.
TEST_F(DesktopSmokeTest, ShowcaseHallIsDrawn) {
    ShowcaseScene::Register();
    Engine engine;
    engine.LoadSceneNow(ShowcaseScene::kName);
    DesktopOptions options = Scripted(30);
    options.screenshotPath = (dir / "showcase.png").string();
    ASSERT_EQ(RunDesktop(engine, options), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(options.screenshotPath.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    // Lit surfaces show: a good share of the picture is neither black nor one colour.
    long lit = 0;
    for (int i = 0; i < w * h; ++i) lit += px[i * 3] + px[i * 3 + 1] + px[i * 3 + 2] > 60 ? 1 : 0;
    stbi_image_free(px);
    EXPECT_GT(lit, long(w) * h / 5);
    Keep(options.screenshotPath, "showcase.png");
}

}  // namespace
}  // namespace ocels

namespace ocels {
namespace {

// The Mansion as its level file builds it, seen from the player's start with Rizuzi
// awake in the hall: rooms, stand-ins replaced by prop models, a posed figure.
TEST_F(DesktopSmokeTest, MansionHallIsDrawnFromThePlayersEyes) {
    Engine::RegisterScene("MansionView", [](Scene& s) {
        ASSERT_TRUE(LevelScenes::Load(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level", s));
        GameObject* eyes = s.Find("PlayerCamera");
        ASSERT_NE(eyes, nullptr);
        auto& cam = eyes->AddComponent<Camera>();
        cam.nearClipPlane = 0.05f;
        eyes->transform.SetLocalEulerAngles({8.0f, -20.0f, 0.0f});
        GameObject* rizuzi = s.FindIncludingInactive("Enemy_Rizuzi");
        ASSERT_NE(rizuzi, nullptr);
        rizuzi->SetActive(true);
        rizuzi->transform.SetPosition({17.6f, 0.0f, 4.4f});
        rizuzi->transform.SetEulerAngles({0, 150, 0});
        Shader::SetGlobalFloat("_FalloffFactor", 0.1f);
        Shader::SetGlobalFloat("_DesaturationLevel", 0.3f);
    });
    Engine engine;
    engine.LoadSceneNow("MansionView");
    DesktopOptions options = Scripted(10);
    options.screenshotPath = (dir / "mansion.png").string();
    ASSERT_EQ(RunDesktop(engine, options), 0);
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(options.screenshotPath.c_str(), &w, &h, &n, 3);
    ASSERT_NE(px, nullptr);
    long lit = 0;
    for (int i = 0; i < w * h; ++i) lit += px[i * 3] + px[i * 3 + 1] + px[i * 3 + 2] > 45 ? 1 : 0;
    stbi_image_free(px);
    EXPECT_GT(lit, long(w) * h / 6) << "a level without lamps still shows around the player";
    Keep(options.screenshotPath, "mansion.png");
}

}  // namespace
}  // namespace ocels
