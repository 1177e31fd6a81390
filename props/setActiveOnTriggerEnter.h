#pragma once
// Switches scenery on or off the first time the player walks in (and, with selfDestroy,
// only that time).
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class GameObject;

class setActiveOnTriggerEnter : public Component {
    OCELS_COMPONENT(setActiveOnTriggerEnter)
public:
    // Set in the scene.
    std::vector<GameObject*> objectsToSet;
    bool active = true;
    bool selfDestroy = true;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
