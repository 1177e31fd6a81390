#pragma once
// Placed in a scene: when the scene unloads and this is destroyed, every observer on the
// bus goes. Most observers never remove themselves, so this is what keeps an unloaded
// scene's observers from hearing the next scene's messages.
#include "engine/core/Component.h"

namespace ocels {

class MKCleaner : public Component {
    OCELS_COMPONENT(MKCleaner)

protected:
    void OnDestroy() override;
};

}  // namespace ocels
