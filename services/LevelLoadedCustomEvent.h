#pragma once
// Placed in a scene: reports "Scene loaded" when the scene starts.
#include "engine/core/Component.h"

namespace ocels {

class LevelLoadedCustomEvent : public Component {
    OCELS_COMPONENT(LevelLoadedCustomEvent)

protected:
    void Start() override;
};

}  // namespace ocels
