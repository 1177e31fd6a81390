#pragma once
// Keeps the screen from sleeping while its scene runs (placed in the menu and the story screens).
#include "engine/core/Component.h"

namespace ocels {

class WakeLock : public Component {
    OCELS_COMPONENT(WakeLock)
protected:
    void OnEnable() override;
};

}  // namespace ocels
