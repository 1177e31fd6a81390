#pragma once
// A cloth simulation's settings as data (capes, curtains). The desktop renderer sways
// the cloth's mesh while gravity pulls it; headless runs keep the settings only.
#include "engine/core/Component.h"

namespace ocels {

class Cloth : public Component {
    OCELS_COMPONENT(Cloth)
public:
    bool useGravity = true;
    float damping = 0.1f;
};

}  // namespace ocels
