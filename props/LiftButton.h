#pragma once
// A button of the lift: at a landing it calls the cabin to its stop (always heard, even
// while the cabin travels); in the cabin, with no stop of its own, it is the down button,
// heard only once the lift accepts requests again.
#include "engine/core/Component.h"

namespace ocels {

class Lift;

class LiftButton : public Component {
    OCELS_COMPONENT(LiftButton)
public:
    Lift* lift = nullptr;  // set in the scene
    int stop = 0;          // the landing's stop, 1 to 3; 0 for the cabin's down button

protected:
    void OnMouseDown() override;
};

}  // namespace ocels
