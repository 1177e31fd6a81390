#pragma once
// Lights the floor the player walks onto and puts out the one they leave.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;

class toggleFloorLights : public Component {
    OCELS_COMPONENT(toggleFloorLights)
public:
    GameObject* floorToActivate = nullptr;    // set in the scene
    GameObject* floorToDeactivate = nullptr;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
