#pragma once
// The cover the screen fader puts on one camera for the length of a fade: after the
// camera has drawn, a quad over the whole picture in the fade material's colour (its
// alpha is how much is covered). The renderer draws it as any screen overlay.
#include "engine/render/ScreenOverlay.h"

#include <memory>

namespace ocels {

class ScreenFadeControl : public ScreenOverlay {
    OCELS_COMPONENT(ScreenFadeControl)
public:
    ScreenFadeControl() = default;
    // Shares the fader's material, so one colour change reaches every camera.
    explicit ScreenFadeControl(std::shared_ptr<Material> fadeMaterial) { material = std::move(fadeMaterial); }

    // The fader's material (the overlay's own).
    Material* fadeMaterial() const { return material.get(); }
};

}  // namespace ocels
