#pragma once
// What the player does this frame, filled by the front end (desktop window, scenario
// script or test) before the frame runs. Keys are named ("W", "LeftShift", "Escape", "F").
#include <glm/glm.hpp>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace ocels {

// One finger on a touchscreen (or the left mouse button held on a free cursor, which acts
// as one). Positions are 0..1 from the top-left; delta is this frame's movement.
struct TouchPoint {
    glm::vec2 position{0.5f};
    bool began = false;  // went down this frame
    bool ended = false;  // lifted this frame (the last frame it is listed)
    glm::vec2 delta{0.0f};
    int64_t id = 0;
};

struct InputState {
    std::set<std::string> held;      // keys held down this frame
    std::set<std::string> pressed;   // went down this frame
    glm::vec2 move{0.0f};            // walk axes: x right, y forward, each -1..1
    glm::vec2 look{0.0f};            // look delta this frame: x yaw, y pitch (mouse units)
    glm::vec2 turn{0.0f};            // exact turn this frame in degrees (scripts), not scaled by sensitivity
    // The on-screen controls' share, written by them each frame they run and kept until
    // they write again (so it reaches the player whatever order the components update in).
    glm::vec2 touchMove{0.0f};       // the touch joystick's walk axes
    glm::vec2 touchLook{0.0f};       // the touch pad's look delta, in look units
    std::vector<TouchPoint> touches; // fingers down this frame, in the order they went down
    bool touchUsed = false;          // a finger has touched the screen since the start
    glm::vec2 pointer{0.5f, 0.5f};   // pointer position, 0..1 from the top-left
    bool pointerDown = false;        // a click or tap went down this frame
    bool pointerCaptured = true;     // mouse captured: taps go to the screen centre
    bool cursorFree = false;         // the game wants a free pointer (a window is open);
                                     // the desktop captures the mouse in 3D views otherwise
    float scroll = 0.0f;             // mouse wheel notches this frame, away from the player positive
    std::string typedText;           // text typed this frame (UTF-8)
    std::vector<std::string> droppedFiles;  // paths of files dropped onto the window this frame
    int screenWidth = 1280;
    int screenHeight = 720;
};

class Input {
public:
    using State = InputState;

    static bool GetKey(const std::string& key) { return s_.held.count(key) > 0; }
    static bool GetKeyDown(const std::string& key) { return s_.pressed.count(key) > 0; }
    // The walk axes: the devices' or the touch joystick's, whichever is pushed further.
    static glm::vec2 Move() { return glm::length(s_.touchMove) > glm::length(s_.move) ? s_.touchMove : s_.move; }
    static glm::vec2 Look() { return s_.look + s_.touchLook; }
    static const std::vector<TouchPoint>& Touches() { return s_.touches; }
    static bool TouchUsed() { return s_.touchUsed; }
    static glm::vec2 Turn() { return s_.turn; }
    static glm::vec2 Pointer() { return s_.pointer; }
    static bool PointerDown() { return s_.pointerDown; }
    static float Scroll() { return s_.scroll; }
    static const std::string& TypedText() { return s_.typedText; }
    static const std::vector<std::string>& DroppedFiles() { return s_.droppedFiles; }
    // Where a tap lands, 0..1 from the top-left: the crosshair when the mouse is captured.
    static glm::vec2 TapPoint() { return s_.pointerCaptured ? glm::vec2(0.5f) : s_.pointer; }
    // Asks the desktop front end for a free pointer (pause menu, revive window) or for the
    // captured mouse look again; a new scene starts captured.
    static void SetCursorFree(bool free) { s_.cursorFree = free; }
    static float AspectRatio() { return static_cast<float>(s_.screenWidth) / static_cast<float>(s_.screenHeight); }

    static State& state() { return s_; }
    // Clears what lasts one frame only (presses, look delta, taps, wheel, typing, drops);
    // held keys stay.
    static void EndFrame() {
        s_.pressed.clear();
        s_.look = glm::vec2(0.0f);
        s_.turn = glm::vec2(0.0f);
        s_.pointerDown = false;
        s_.scroll = 0.0f;
        s_.typedText.clear();
        s_.droppedFiles.clear();
        std::erase_if(s_.touches, [](const TouchPoint& t) { return t.ended; });
        for (auto& t : s_.touches) {
            t.began = false;
            t.delta = glm::vec2(0.0f);
        }
    }
    static void Reset() { s_ = State{}; }

private:
    static inline State s_{};
};

}  // namespace ocels
