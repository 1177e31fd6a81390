#pragma once
// A volume where rats sit eating: when the player walks in they squeal and, a second
// later, scatter along the nodes. It fires once.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class EatingRats : public Component {
    OCELS_COMPONENT(EatingRats)
public:
    // Set in the scene: the rats, each with a NavAgent and a Patrol that is off.
    std::vector<GameObject*> rats;

    void OnTriggerEnter(Collider& other) override;

private:
    Task StartPatrol();
    bool started_ = false;
};

}  // namespace ocels
