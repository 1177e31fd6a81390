#pragma once
// Something in the level that looks different with the lights off (the lightmap sets,
// an X-ray viewer...). The blackout manager switches every handler together.
#include "engine/core/Component.h"

namespace ocels {

class BlackoutHandler : public Component {
public:
    // Lights on.
    virtual void On() = 0;
    // Lights off.
    virtual void Off() = 0;
};

}  // namespace ocels
