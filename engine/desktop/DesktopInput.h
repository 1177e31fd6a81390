#pragma once
// Turns SDL's keyboard, mouse and game-controller events into the engine's Input state.
//
// Keys get the names the game reads ("W", "LeftShift", "Escape", "Space", "F1", "1",
// "UpArrow", ...). WASD and the arrow keys (or a controller's left stick) give the walk
// axes; mouse motion while the cursor is captured (or the right stick) gives the look
// delta, in tenths of a pixel, y up. A left click is a tap: at the crosshair while the
// cursor is captured, at the pointer otherwise. Fingers on a touchscreen become Input's
// touches; on a free cursor the held left button is one more touch, so the mouse drives
// the on-screen controls too.
#include "engine/core/Input.h"

#include <SDL2/SDL.h>

#include <cstdint>
#include <map>
#include <string>

namespace ocels {

class DesktopInput {
public:
    DesktopInput() = default;
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    void Attach(SDL_Window* window) { window_ = window; }

    // Feeds one event. `uiHasPointer` says the widgets own the mouse (a click there is not a tap).
    void Handle(const SDL_Event& event, bool uiHasPointer);
    // Writes the axes and the screen size; called once per frame before the engine steps.
    void Apply(float dt, int screenWidth, int screenHeight);

    // Captured: the cursor is hidden and mouse motion turns the view.
    void SetCaptured(bool captured);
    bool captured() const { return captured_; }

    // Forgets held keys (focus loss: the key-up events go to another window).
    void ReleaseAll();

    // The engine's name of a key, empty for keys the game does not use.
    static std::string KeyName(SDL_Scancode code);

private:
    void Press(const std::string& key);
    void Release(const std::string& key);
    void OnControllerButton(const SDL_ControllerButtonEvent& e, bool down);
    float Axis(SDL_GameControllerAxis axis) const;
    // Adds, moves or lifts touch `id` (type is SDL_FINGERDOWN, SDL_FINGERMOTION or SDL_FINGERUP).
    static void Touch(int64_t id, glm::vec2 position, uint32_t type);

    SDL_Window* window_ = nullptr;
    std::map<SDL_JoystickID, SDL_GameController*> controllers_;
    bool captured_ = false;
    bool physicalMove_ = false;  // keys or stick moved the player last frame
    bool padClickHeld_ = false;
    bool mouseTouch_ = false;  // the left button is down on a free cursor
};

}  // namespace ocels
