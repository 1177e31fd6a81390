#pragma once
// The dynamic-joystick option: with it on, the on-screen joystick jumps to wherever the
// thumb lands in its touch region instead of staying at its place.
#include "engine/core/Component.h"

namespace ocels {

class Toggle;

class OptionsDynamicJoystick : public Component {
    OCELS_COMPONENT(OptionsDynamicJoystick)
public:
    Toggle* dynamicJoystickToggle = nullptr;  // set in the scene

    // The toggle's action: stores the option and tells the controls.
    void OnDynamicJoystickSettingChange(bool val);

protected:
    void Start() override;
};

}  // namespace ocels
