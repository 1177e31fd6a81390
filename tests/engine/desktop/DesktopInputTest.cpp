// Keys and the mouse as the game sees them.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/desktop/DesktopApp.h"
#include "engine/desktop/DesktopInput.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace ocels {
namespace {

TEST(DesktopInputTest, KeysHaveTheGamesNames) {
    const std::pair<SDL_Scancode, const char*> table[] = {
        {SDL_SCANCODE_W, "W"},           {SDL_SCANCODE_A, "A"},          {SDL_SCANCODE_LSHIFT, "LeftShift"},
        {SDL_SCANCODE_ESCAPE, "Escape"}, {SDL_SCANCODE_SPACE, "Space"},  {SDL_SCANCODE_F12, "F12"},
        {SDL_SCANCODE_1, "1"},           {SDL_SCANCODE_0, "0"},          {SDL_SCANCODE_UP, "UpArrow"},
        {SDL_SCANCODE_KP_ENTER, "Return"}, {SDL_SCANCODE_LCTRL, "LeftControl"}, {SDL_SCANCODE_PRINTSCREEN, ""},
    };
    for (auto [code, name] : table) EXPECT_EQ(DesktopInput::KeyName(code), name) << SDL_GetScancodeName(code);
}

// Fingers become Input's touches: down, moved (with this frame's delta), lifted, and
// gone the frame after; a finger that never went down here is ignored.
TEST(DesktopInputTest, FingersBecomeTouchesThatLiveFromDownToUp) {
    Input::Reset();
    DesktopInput input;
    auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        input.Handle(e, false);
    };
    finger(SDL_FINGERMOTION, 9, 0.5f, 0.5f);  // no down: nothing
    EXPECT_TRUE(Input::Touches().empty());
    finger(SDL_FINGERDOWN, 4, 0.2f, 0.8f);
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_TRUE(Input::Touches()[0].began);
    EXPECT_TRUE(Input::TouchUsed());
    Input::EndFrame();
    finger(SDL_FINGERMOTION, 4, 0.25f, 0.7f);
    finger(SDL_FINGERMOTION, 4, 0.3f, 0.7f);
    const TouchPoint& t = Input::Touches().at(0);
    EXPECT_FALSE(t.began);
    EXPECT_NEAR(t.delta.x, 0.1f, 1e-6f);
    EXPECT_NEAR(t.delta.y, -0.1f, 1e-6f);
    EXPECT_EQ(t.position, glm::vec2(0.3f, 0.7f));
    Input::EndFrame();
    finger(SDL_FINGERUP, 4, 0.3f, 0.7f);
    EXPECT_TRUE(Input::Touches().at(0).ended);
    Input::EndFrame();
    EXPECT_TRUE(Input::Touches().empty());
    Input::Reset();
}

// Records what the game reads each frame.
class Probe : public Component {
    OCELS_COMPONENT(Probe)
public:
    std::vector<bool> captured, taps, walking;

private:
    void Update() override {
        captured.push_back(Input::state().pointerCaptured);
        taps.push_back(Input::PointerDown());
        walking.push_back(Input::Move().y > 0.5f);
    }
};

void Key(SDL_Scancode code, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void Click(bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = 300;
    e.button.y = 200;
    SDL_PushEvent(&e);
}

// In a level the mouse is captured and a click taps the crosshair; Escape lets it go,
// a click on the world takes it back without tapping; W walks.
TEST(DesktopCaptureTest, EscapeLetsTheMouseGoAndAClickTakesItBack) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: runs under xvfb-run";
    Probe* probe = nullptr;
    Engine::RegisterScene("CaptureLevel", [&](Scene& s) {
        s.CreateObject("Player").SetTag("Player");
        GameObject& cam = s.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        probe = &s.CreateObject("Probe").AddComponent<Probe>();
    });
    Engine engine;
    engine.LoadSceneNow("CaptureLevel");
    DesktopOptions o;
    o.frames = 9;
    o.fixedDeltaTime = 1.0f / 60.0f;
    o.followFocus = false;
    o.audio = false;
    o.vsync = false;
    int frame = 0;
    auto script = [&] {
        switch (frame++) {
            case 1: Click(true), Click(false); break;          // a tap at the crosshair
            case 3: Key(SDL_SCANCODE_ESCAPE, true), Key(SDL_SCANCODE_ESCAPE, false); break;
            case 5: Click(true), Click(false); break;          // takes the mouse back
            case 7: Key(SDL_SCANCODE_W, true); break;
            default: break;
        }
    };
    ASSERT_EQ(RunDesktop(engine, o, script), 0);
    ASSERT_EQ(probe->captured.size(), 9u);
    // Capture starts with the level's first input (frame 0 already plays captured).
    EXPECT_TRUE(probe->captured[2]);
    EXPECT_TRUE(probe->taps[1]);
    EXPECT_FALSE(probe->captured[3]);
    EXPECT_FALSE(probe->captured[4]);
    EXPECT_TRUE(probe->captured[5]);
    EXPECT_FALSE(probe->taps[5]) << "the click that takes the mouse back is no tap";
    EXPECT_TRUE(probe->walking[7]);
    EXPECT_TRUE(probe->walking[8]) << "a held key keeps walking";
}

// Losing the window's focus is the phone's going to the background: the game hears it
// (and pauses), the mouse goes free and held keys let go.
class FocusProbe : public Component {
    OCELS_COMPONENT(FocusProbe)
public:
    std::vector<bool> heard;
    void OnApplicationFocus(bool hasFocus) override { heard.push_back(hasFocus); }
};

TEST(DesktopCaptureTest, FocusLossTellsTheGameAndFreesTheMouse) {
    if (!std::getenv("DISPLAY") || !*std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY: runs under xvfb-run";
    FocusProbe* focus = nullptr;
    Probe* probe = nullptr;
    Engine::RegisterScene("FocusLevel", [&](Scene& s) {
        s.CreateObject("Player").SetTag("Player");
        GameObject& cam = s.CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.AddComponent<Camera>();
        focus = &s.CreateObject("Focus").AddComponent<FocusProbe>();
        probe = &s.CreateObject("Probe").AddComponent<Probe>();
    });
    Engine engine;
    engine.LoadSceneNow("FocusLevel");
    DesktopOptions o;
    o.frames = 6;
    o.fixedDeltaTime = 1.0f / 60.0f;
    o.audio = false;
    o.vsync = false;
    int frame = 0;
    auto script = [&] {
        if (frame == 1) Key(SDL_SCANCODE_W, true);
        if (frame++ == 3) {
            SDL_Event e{};
            e.type = SDL_WINDOWEVENT;
            e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
            SDL_PushEvent(&e);
        }
    };
    ASSERT_EQ(RunDesktop(engine, o, script), 0);
    ASSERT_FALSE(focus->heard.empty());
    EXPECT_FALSE(focus->heard.back());
    EXPECT_TRUE(probe->walking[2]);
    EXPECT_FALSE(probe->walking[4]) << "keys held when the focus went are let go";
    EXPECT_FALSE(probe->captured[4]);
}

}  // namespace
}  // namespace ocels
