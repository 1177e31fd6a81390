#pragma once
// Scenery that exists only in the console build: with availableOnlyForSwitch set it takes
// itself away when the level starts (this is never the console build).
#include "engine/core/Component.h"

namespace ocels {

class Switch : public Component {
    OCELS_COMPONENT(Switch)
public:
    bool availableOnlyForSwitch = false;  // set in the scene

protected:
    void Start() override;
};

}  // namespace ocels
