#include "engine/desktop/DesktopInput.h"

#include "engine/core/KeyBindings.h"
#include "engine/core/Log.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {

// Mouse motion in look units: a tenth of a pixel, as a desktop mouse axis usually reads.
constexpr float kMouseLookScale = 0.1f;
// A full right stick turns the view as fast as a mouse swept 1200 pixels a second.
constexpr float kStickLookPixelsPerSecond = 1200.0f;
// A full left stick moves the menu pointer this many window pixels a second.
constexpr float kStickPointerPixelsPerSecond = 900.0f;
constexpr float kStickDeadZone = 0.2f;
// The touch id of the left mouse button dragging on a free cursor (SDL's finger ids are not negative).
constexpr int64_t kMouseTouchId = -1;

// The controller buttons no rebinding moves, as the key the keyboard player would press.
// The A button (and the right trigger) click instead: see OnControllerButton. The other
// buttons do whatever action KeyBindings binds them to.
struct PadBinding {
    SDL_GameControllerButton button;
    const char* key;
};
constexpr PadBinding kPadBindings[] = {
    {SDL_CONTROLLER_BUTTON_START, "Escape"},          // pause
    {SDL_CONTROLLER_BUTTON_B, "Escape"},              // back out of a window
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "UpArrow"},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DownArrow"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "LeftArrow"},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "RightArrow"},
};

// KeyBindings' names of the controller buttons.
const char* PadButtonName(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStick";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DPadRight";
        default: return "";
    }
}

float DeadZone(float v) {
    float a = std::abs(v);
    if (a < kStickDeadZone) return 0.0f;
    return std::copysign((a - kStickDeadZone) / (1.0f - kStickDeadZone), v);
}

}  // namespace

DesktopInput::~DesktopInput() {
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    if (captured_) SDL_SetRelativeMouseMode(SDL_FALSE);
}

std::string DesktopInput::KeyName(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return std::string(1, char('A' + (code - SDL_SCANCODE_A)));
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return std::string(1, char('1' + (code - SDL_SCANCODE_1)));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return "F" + std::to_string(1 + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return "0";
        case SDL_SCANCODE_SPACE: return "Space";
        case SDL_SCANCODE_ESCAPE: return "Escape";
        case SDL_SCANCODE_RETURN: return "Return";
        case SDL_SCANCODE_KP_ENTER: return "Return";
        case SDL_SCANCODE_TAB: return "Tab";
        case SDL_SCANCODE_BACKSPACE: return "Backspace";
        case SDL_SCANCODE_LSHIFT: return "LeftShift";
        case SDL_SCANCODE_RSHIFT: return "RightShift";
        case SDL_SCANCODE_LCTRL: return "LeftControl";
        case SDL_SCANCODE_RCTRL: return "RightControl";
        case SDL_SCANCODE_LALT: return "LeftAlt";
        case SDL_SCANCODE_RALT: return "RightAlt";
        case SDL_SCANCODE_UP: return "UpArrow";
        case SDL_SCANCODE_DOWN: return "DownArrow";
        case SDL_SCANCODE_LEFT: return "LeftArrow";
        case SDL_SCANCODE_RIGHT: return "RightArrow";
        default: return {};
    }
}

void DesktopInput::Press(const std::string& key) {
    auto& s = Input::state();
    if (s.held.insert(key).second) s.pressed.insert(key);
}

void DesktopInput::Release(const std::string& key) { Input::state().held.erase(key); }

void DesktopInput::Touch(int64_t id, glm::vec2 position, uint32_t type) {
    auto& touches = Input::state().touches;
    auto it = std::find_if(touches.begin(), touches.end(), [id](const TouchPoint& t) { return t.id == id && !t.ended; });
    if (type == SDL_FINGERDOWN) {
        if (it != touches.end()) return;  // a down we already have
        touches.push_back({.position = position, .began = true, .id = id});
        return;
    }
    if (it == touches.end()) return;  // moved or lifted without going down here
    it->delta += position - it->position;
    it->position = position;
    if (type == SDL_FINGERUP) it->ended = true;
}

void DesktopInput::ReleaseAll() {
    for (auto& t : Input::state().touches) t.ended = true;
    mouseTouch_ = false;
    Input::state().held.clear();
    padClickHeld_ = false;
}

void DesktopInput::SetCaptured(bool captured) {
    if (captured == captured_) return;
    captured_ = captured;
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
    if (!captured && window_) {
        // Give the cursor back where the crosshair was, not wherever it drifted.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_WarpMouseInWindow(window_, w / 2, h / 2);
    }
    Input::state().pointerCaptured = captured;
}

void DesktopInput::Handle(const SDL_Event& e, bool uiHasPointer) {
    auto& s = Input::state();
    switch (e.type) {
        case SDL_KEYDOWN:
            if (!e.key.repeat) {
                std::string name = KeyName(e.key.keysym.scancode);
                if (name.empty()) break;
                KeyBindings::NotePress(name);
                for (const auto& key : KeyBindings::GameKeysFor(name)) Press(key);
            }
            break;
        case SDL_KEYUP: {
            std::string name = KeyName(e.key.keysym.scancode);
            for (const auto& key : KeyBindings::GameKeysFor(name)) Release(key);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as 0..1 of the window already.
            Touch(int64_t(e.tfinger.fingerId), {e.tfinger.x, e.tfinger.y}, e.type);
            s.touchUsed = true;
            break;
        case SDL_MOUSEMOTION: {
            // The mouse events SDL makes up from fingers would look a second time.
            if (e.motion.which == SDL_TOUCH_MOUSEID && captured_) break;
            if (captured_) {
                s.look += glm::vec2(float(e.motion.xrel), -float(e.motion.yrel)) * kMouseLookScale;
            } else if (window_) {
                int w = 1, h = 1;
                SDL_GetWindowSize(window_, &w, &h);
                s.pointer = {float(e.motion.x) / float(std::max(w, 1)), float(e.motion.y) / float(std::max(h, 1))};
                if (mouseTouch_) Touch(kMouseTouchId, s.pointer, SDL_FINGERMOTION);
            }
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            const char* key = e.button.button == SDL_BUTTON_LEFT    ? "Mouse0"
                              : e.button.button == SDL_BUTTON_RIGHT ? "Mouse1"
                                                                    : "Mouse2";
            // A click on a widget belongs to the widget, not to the world behind it.
            if (down && uiHasPointer && !captured_) break;
            if (down) {
                if (e.button.button != SDL_BUTTON_LEFT) KeyBindings::NotePress(key);
                for (const auto& k : KeyBindings::GameKeysFor(key)) Press(k);
                if (e.button.button == SDL_BUTTON_LEFT) s.pointerDown = true;
                if (!captured_ && window_) {
                    int w = 1, h = 1;
                    SDL_GetWindowSize(window_, &w, &h);
                    s.pointer = {float(e.button.x) / float(std::max(w, 1)), float(e.button.y) / float(std::max(h, 1))};
                }
                // On a free cursor the left button drags the on-screen controls like a finger.
                if (e.button.button == SDL_BUTTON_LEFT && !captured_ && e.button.which != SDL_TOUCH_MOUSEID) {
                    mouseTouch_ = true;
                    Touch(kMouseTouchId, s.pointer, SDL_FINGERDOWN);
                }
            } else {
                for (const auto& k : KeyBindings::GameKeysFor(key)) Release(k);
                if (e.button.button == SDL_BUTTON_LEFT && mouseTouch_) {
                    mouseTouch_ = false;
                    Touch(kMouseTouchId, s.pointer, SDL_FINGERUP);
                }
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            // Over a widget that scrolls (a carousel, a slider) the wheel is the widget's.
            if (!uiHasPointer) s.scroll += float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
            break;
        case SDL_TEXTINPUT: s.typedText += e.text.text; break;
        case SDL_DROPFILE:
            if (e.drop.file) {
                s.droppedFiles.emplace_back(e.drop.file);
                SDL_free(e.drop.file);
            }
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
                SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
                controllers_[id] = pad;
                const char* name = SDL_GameControllerName(pad);
                Log::Info(std::string("game controller connected: ") + (name ? name : "unnamed"));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
                SDL_GameControllerClose(it->second);
                controllers_.erase(it);
                ReleaseAll();
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            OnControllerButton(e.cbutton, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The right trigger clicks like the A button once pulled past half way.
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
                SDL_ControllerButtonEvent b{};
                b.button = SDL_CONTROLLER_BUTTON_A;
                bool pulled = e.caxis.value > 16000;
                if (pulled != padClickHeld_) OnControllerButton(b, pulled);
            }
            break;
        default: break;
    }
}

void DesktopInput::OnControllerButton(const SDL_ControllerButtonEvent& e, bool down) {
    if (e.button == SDL_CONTROLLER_BUTTON_A) {
        if (down == padClickHeld_) return;
        padClickHeld_ = down;
        if (captured_) {
            if (down) Input::state().pointerDown = true;
            return;
        }
        // In the menus the pad drives the mouse pointer: click where it stands, through
        // SDL, so that the widgets see an ordinary click.
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        SDL_Event click{};
        click.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        click.button.clicks = 1;
        click.button.x = x;
        click.button.y = y;
        click.button.windowID = window_ ? SDL_GetWindowID(window_) : 0;
        SDL_PushEvent(&click);
        return;
    }
    std::vector<std::string> keys;
    for (const auto& b : kPadBindings)
        if (b.button == e.button) keys.emplace_back(b.key);
    const char* name = PadButtonName(e.button);
    if (down && *name) KeyBindings::NotePadPress(name);
    for (auto& k : KeyBindings::GameKeysForPad(name)) keys.push_back(std::move(k));
    for (const auto& k : keys) {
        if (down)
            Press(k);
        else
            Release(k);
    }
}

float DesktopInput::Axis(SDL_GameControllerAxis axis) const {
    float best = 0.0f;
    for (auto& [id, pad] : controllers_) {
        float v = DeadZone(SDL_GameControllerGetAxis(pad, axis) / 32767.0f);
        if (std::abs(v) > std::abs(best)) best = v;
    }
    return best;
}

void DesktopInput::Apply(float dt, int screenWidth, int screenHeight) {
    auto& s = Input::state();
    s.screenWidth = std::max(screenWidth, 1);
    s.screenHeight = std::max(screenHeight, 1);
    s.pointerCaptured = captured_;

    auto held = [&](const char* k) { return s.held.count(k) > 0; };
    glm::vec2 move{0.0f};
    if (held("W") || held("UpArrow")) move.y += 1.0f;
    if (held("S") || held("DownArrow")) move.y -= 1.0f;
    if (held("D") || held("RightArrow")) move.x += 1.0f;
    if (held("A") || held("LeftArrow")) move.x -= 1.0f;
    if (glm::length(move) > 1.0f) move = glm::normalize(move);

    glm::vec2 leftStick{Axis(SDL_CONTROLLER_AXIS_LEFTX), -Axis(SDL_CONTROLLER_AXIS_LEFTY)};
    glm::vec2 rightStick{Axis(SDL_CONTROLLER_AXIS_RIGHTX), -Axis(SDL_CONTROLLER_AXIS_RIGHTY)};
    if (captured_) {
        if (glm::length(leftStick) > glm::length(move)) move = leftStick;
        if (glm::length(move) > 1.0f) move = glm::normalize(move);
        s.look += rightStick * (kStickLookPixelsPerSecond * kMouseLookScale * dt);
    } else if (window_ && glm::length(leftStick) > 0.0f) {
        int x = 0, y = 0, w = 1, h = 1;
        SDL_GetMouseState(&x, &y);
        SDL_GetWindowSize(window_, &w, &h);
        glm::vec2 p = glm::vec2(float(x), float(y)) +
                      glm::vec2(leftStick.x, -leftStick.y) * (kStickPointerPixelsPerSecond * dt);
        p = glm::clamp(p, glm::vec2(0.0f), glm::vec2(float(w - 1), float(h - 1)));
        SDL_WarpMouseInWindow(window_, int(p.x), int(p.y));
    }
    // A scenario may set the walk axes itself: the devices only take over while they move
    // the player, and leave a stop behind when they let go.
    bool physical = move != glm::vec2(0.0f);
    if (physical || physicalMove_) s.move = move;
    physicalMove_ = physical;
}

}  // namespace ocels
