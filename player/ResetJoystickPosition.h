#pragma once
// On the joystick: with the dynamic joystick turned off, the stick goes back at once to
// where the level placed it, wherever the thumb had moved it.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace ocels {

class ResetJoystickPosition : public Component {
    OCELS_COMPONENT(ResetJoystickPosition)
public:
    glm::vec2 startPosition{0.0f};  // the stick's rectangle corner when the level starts

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace ocels
