#pragma once
// The HUD steps aside while the monster kills: from the death until a revive, every canvas
// of the level below the windows (sorting order under kWindowOrder: the HUD, the skulls,
// the map button, the captions) draws nothing and the crosshair goes, so the kill fills the
// screen; the revive and game-over windows above them still show.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

#include <vector>

namespace ocels {

class Canvas;

class HideHudAtDeath : public Component {
    OCELS_COMPONENT(HideHudAtDeath)
public:
    static constexpr int kWindowOrder = 20;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Hide();
    void Show();

    std::vector<ComponentRef<Canvas>> hidden_;
};

}  // namespace ocels
