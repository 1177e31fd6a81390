#pragma once
// A trigger volume that wakes the monster when the player walks in.
#include "engine/core/Component.h"

namespace ocels {

class ActivateEnemy : public Component {
    OCELS_COMPONENT(ActivateEnemy)
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
