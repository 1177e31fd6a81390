#pragma once
// Follows the player camera exactly, after everything else has moved it this frame.
#include "engine/core/Component.h"

namespace ocels {

class CopyPlayerCameraTransform : public Component {
    OCELS_COMPONENT(CopyPlayerCameraTransform)
protected:
    void LateUpdate() override;
};

}  // namespace ocels
