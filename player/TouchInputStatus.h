#pragma once
// On the touch controls' canvas: switches the joystick and the touch pad off while the
// player must not act (INPUT_OFF: pause, the monster's view, an attack) and on again
// (INPUT_ON). It also shows the controls only where they help: once a finger has touched
// the screen, or with the dynamic joystick chosen in the options; a desktop player with
// a mouse never sees them otherwise. Shown without a touch, they want a free cursor so
// that the mouse can drag them.
#include "engine/core/Component.h"

namespace ocels {

class TouchJoystick;
class TouchPad;

class TouchInputStatus : public Component {
    OCELS_COMPONENT(TouchInputStatus)
public:
    TouchJoystick* joystick = nullptr;  // set in the scene
    TouchPad* touchpad = nullptr;       // set in the scene

    bool inputOn() const { return inputOn_; }
    bool shown() const { return shown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetInput(bool on);
    bool inputOn_ = true;
    bool shown_ = true;
};

}  // namespace ocels
