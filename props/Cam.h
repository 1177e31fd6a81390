#pragma once
// Turns its object slowly about the vertical (a security camera sweeping the room).
#include "engine/core/Component.h"

namespace ocels {

class Cam : public Component {
    OCELS_COMPONENT(Cam)
public:
    float speed = 0.5f;  // set in the scene: degrees a second

protected:
    void Update() override;
};

}  // namespace ocels
