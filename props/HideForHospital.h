#pragma once
// Scenery a level shares with the Hospital but the Hospital goes without: it takes itself
// away when the level starts in a Hospital game.
#include "engine/core/Component.h"

namespace ocels {

class HideForHospital : public Component {
    OCELS_COMPONENT(HideForHospital)

protected:
    void Start() override;
};

}  // namespace ocels
