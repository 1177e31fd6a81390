#pragma once
// The look part of the first-person controller's input component on the player. The
// player controller implements it; the level start and the sensitivity option set it.
#include "engine/core/Component.h"

namespace ocels {

class LookInput : public Component {
public:
    // Look speed on the horizontal and vertical axes.
    virtual void SetLookSensitivity(float horizontal, float vertical) = 0;
    // Takes the current values as the component's default state, so that later resets
    // (state presets switched on and off) keep them.
    virtual void TakeCurrentValuesAsDefaultState() = 0;
};

}  // namespace ocels
