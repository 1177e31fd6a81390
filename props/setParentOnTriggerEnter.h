#pragma once
// Moves a piece of scenery under another object (or to the top of the scene) when the
// player walks in, keeping where it stands.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;

class setParentOnTriggerEnter : public Component {
    OCELS_COMPONENT(setParentOnTriggerEnter)
public:
    // Set in the scene.
    GameObject* parentObject = nullptr;
    GameObject* parentTo = nullptr;  // none: the scene's root
    bool selfDestroy = true;

protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
