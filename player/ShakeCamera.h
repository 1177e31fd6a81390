#pragma once
// Rolls its object from side to side, 30 degrees each way, one full sway every 2*pi
// seconds of game time, keeping its pitch and yaw.
#include "engine/core/Component.h"

namespace ocels {

class ShakeCamera : public Component {
    OCELS_COMPONENT(ShakeCamera)
public:
    static constexpr float kRollDegrees = 30.0f;

protected:
    void Update() override;
};

}  // namespace ocels
