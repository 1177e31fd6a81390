#pragma once
// A full-screen quad drawn in `material`'s colour right after the camera on the same
// object has drawn (fades and flashes). Orthographic 0..1 coordinates at `depth`.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>

namespace ocels {

class ScreenOverlay : public Component {
    OCELS_COMPONENT(ScreenOverlay)
public:
    std::shared_ptr<Material> material;
    float depth = -12.0f;
    int pass = 0;
};

}  // namespace ocels
