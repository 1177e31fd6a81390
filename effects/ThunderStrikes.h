#pragma once
// A lightning flash where the player first walks in: thunder, then the level's lights
// go off and on twice, and the strike is gone.
#include "engine/core/Component.h"

namespace ocels {

class ThunderStrikes : public Component {
    OCELS_COMPONENT(ThunderStrikes)
public:
    bool firstTime = true;

protected:
    void OnTriggerEnter(Collider& other) override;

private:
    Task Strike();
};

}  // namespace ocels
