#pragma once
// The on-screen controls of a phone, as widgets that read Input's touches each frame:
// - TouchJoystick: a thumb stick. A touch that goes down on it (or that a TouchRegion
//   hands over) drives the walk axes until it lifts; its knob follows the thumb.
// - TouchRegion: an area that, while interactable, moves its joystick under a touch that
//   goes down inside it and hands the touch over (the dynamic joystick).
// - TouchPad: a drag area (the rest of the screen) whose drags give the look delta.
// Touches that go down over an interactable joystick or region do not reach a pad. The
// controls write Input's touchMove and touchLook; a hidden or disabled control lets go.
#include "engine/core/Widgets.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>

namespace ocels {

class TouchJoystick : public Widget {
    OCELS_COMPONENT(TouchJoystick)
public:
    bool interactable = true;
    float deadZone = 0.1f;  // a push shorter than this share of the radius is no push

    // Shows or hides the stick (a ring with its knob); a hidden stick still takes touches
    // while interactable.
    void SetVisible(bool visible) { visible_ = visible; }
    bool visible() const { return visible_; }
    // Where the knob sits from the ring's centre, in reference-screen units.
    glm::vec2 knobOffset() const { return knobOffset_; }
    // Puts the stick's centre at `point` (reference-screen units).
    void MoveCentreTo(glm::vec2 point);
    glm::vec2 Centre() const;
    // Takes the touch `id` (the region's hand-over).
    void Grab(int64_t id) { touch_ = id; }
    bool held() const { return touch_.has_value(); }
    // The walk axes it gives: x right, y forward, length at most 1.
    glm::vec2 axes() const { return axes_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();
    std::optional<int64_t> touch_;
    glm::vec2 axes_{0.0f};
    glm::vec2 knobOffset_{0.0f};
    bool visible_ = true;
};

class TouchRegion : public Widget {
    OCELS_COMPONENT(TouchRegion)
public:
    bool interactable = true;
    TouchJoystick* joystick = nullptr;  // the stick it moves

protected:
    void Update() override;
};

class TouchPad : public Widget {
    OCELS_COMPONENT(TouchPad)
public:
    bool interactable = true;
    // Look units per reference-screen unit dragged (a look unit is a tenth of a mouse pixel).
    float lookPerUnit = 0.1f;

protected:
    void Update() override;
    void OnDisable() override;

private:
    std::optional<int64_t> touch_;
};

namespace touch {
// A touch position (0..1 of the screen) on the 1920x1080 reference screen of the widgets.
glm::vec2 ToReference(glm::vec2 screen);
bool Contains(const Rect& r, glm::vec2 point);
}  // namespace touch

}  // namespace ocels
