#include "engine/core/TouchControls.h"

#include "engine/core/Input.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace ocels {

namespace touch {
// The widgets keep the reference screen's shape, centred in the window (as the desktop lays
// them out): a point of the window maps back through the same scale and margins.
glm::vec2 ToReference(glm::vec2 screen) {
    const glm::vec2 reference{1920.0f, 1080.0f};
    const glm::vec2 window{static_cast<float>(std::max(Input::state().screenWidth, 1)),
                           static_cast<float>(std::max(Input::state().screenHeight, 1))};
    const float s = std::min(window.x / reference.x, window.y / reference.y);
    const glm::vec2 offset = (window - reference * s) * 0.5f;
    if (offset == glm::vec2(0.0f)) return screen * reference;  // the reference shape: exact
    return (screen * window - offset) / s;
}
bool Contains(const Rect& r, glm::vec2 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}
}  // namespace touch

namespace {
const TouchPoint* FindTouch(int64_t id) {
    for (const auto& t : Input::Touches())
        if (t.id == id) return &t;
    return nullptr;
}

// A touch that went down this frame over a control that takes it before a pad would.
bool OverStickOrRegion(const Scene& scene, glm::vec2 p) {
    for (auto* j : scene.FindObjectsOfType<TouchJoystick>())
        if (j->interactable && touch::Contains(j->ScreenRect(), p)) return true;
    for (auto* r : scene.FindObjectsOfType<TouchRegion>())
        if (r->interactable && touch::Contains(r->ScreenRect(), p)) return true;
    return false;
}
}  // namespace

glm::vec2 TouchJoystick::Centre() const {
    Rect r = ScreenRect();
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

void TouchJoystick::MoveCentreTo(glm::vec2 point) {
    glm::vec2 shift = point - Centre();
    rect.x += shift.x;
    rect.y += shift.y;
}

void TouchJoystick::Release() {
    touch_.reset();
    axes_ = glm::vec2(0.0f);
    knobOffset_ = glm::vec2(0.0f);
    Input::state().touchMove = glm::vec2(0.0f);
}

void TouchJoystick::OnDisable() { Release(); }

void TouchJoystick::Update() {
    if (!interactable) {
        if (touch_ || axes_ != glm::vec2(0.0f)) Release();
        return;
    }
    if (!touch_) {
        for (const auto& t : Input::Touches())
            if (t.began && !t.ended && touch::Contains(ScreenRect(), touch::ToReference(t.position))) {
                touch_ = t.id;
                break;
            }
    }
    const TouchPoint* t = touch_ ? FindTouch(*touch_) : nullptr;
    if (!t || t->ended) {
        if (touch_) Release();
        return;
    }
    const float radius = std::max(rect.width, 1.0f) * 0.5f;
    glm::vec2 offset = touch::ToReference(t->position) - Centre();
    if (glm::length(offset) > radius) offset *= radius / glm::length(offset);
    knobOffset_ = offset;
    glm::vec2 push = offset / radius;
    axes_ = glm::length(push) < deadZone ? glm::vec2(0.0f) : glm::vec2(push.x, -push.y);  // screen y grows down
    Input::state().touchMove = axes_;
}

void TouchRegion::Update() {
    if (!interactable || !joystick || joystick->held()) return;
    for (const auto& t : Input::Touches()) {
        glm::vec2 p = touch::ToReference(t.position);
        if (t.began && !t.ended && touch::Contains(ScreenRect(), p)) {
            joystick->MoveCentreTo(p);
            joystick->Grab(t.id);
            return;
        }
    }
}

void TouchPad::OnDisable() {
    touch_.reset();
    Input::state().touchLook = glm::vec2(0.0f);
}

void TouchPad::Update() {
    auto& s = Input::state();
    s.touchLook = glm::vec2(0.0f);
    if (!interactable) {
        touch_.reset();
        return;
    }
    if (!touch_) {
        for (const auto& t : Input::Touches()) {
            glm::vec2 p = touch::ToReference(t.position);
            if (t.began && !t.ended && touch::Contains(ScreenRect(), p) && !OverStickOrRegion(scene(), p)) {
                touch_ = t.id;
                break;
            }
        }
    }
    const TouchPoint* t = touch_ ? FindTouch(*touch_) : nullptr;
    if (!t) {
        touch_.reset();
        return;
    }
    glm::vec2 drag = touch::ToReference(t->delta);
    s.touchLook = glm::vec2(drag.x, -drag.y) * lookPerUnit;  // dragging up looks up
    if (t->ended) touch_.reset();
}

}  // namespace ocels
