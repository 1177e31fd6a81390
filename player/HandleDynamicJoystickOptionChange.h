#pragma once
// On the joystick's touch region: the region moves the joystick under the thumb only
// while the dynamic-joystick option is on.
#include "engine/core/Component.h"

namespace ocels {

class TouchRegion;

class HandleDynamicJoystickOptionChange : public Component {
    OCELS_COMPONENT(HandleDynamicJoystickOptionChange)
public:
    TouchRegion* touchRegion = nullptr;  // when not set in the scene, the one on this object

protected:
    void Awake() override;
    void Start() override;

private:
    void Apply();
};

}  // namespace ocels
