#pragma once
// The HUD steps aside while the monster kills: from the death until a revive, the canvases
// it names draw nothing (and the crosshair goes), so the kill fills the screen.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class Canvas;

class HideHudAtDeath : public Component {
    OCELS_COMPONENT(HideHudAtDeath)
public:
    std::vector<Canvas*> canvases;  // set in the scene

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);
};

}  // namespace ocels
