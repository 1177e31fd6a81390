#pragma once
// The start of every game's coin multiplier, and the Halloween decoration (objects tagged
// "Halloween"), which only a Halloween game keeps.
#include "engine/core/Component.h"

namespace ocels {

class HalloweenManager : public Component {
    OCELS_COMPONENT(HalloweenManager)

protected:
    void OnEnable() override;

private:
    bool enabledBefore_ = false;
};

}  // namespace ocels
