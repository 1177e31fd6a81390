#pragma once
// The lure on a thrown piece of meat: when the Dog walks into it and can see the piece,
// the Dog goes for it and eats, and the piece is gone 2 s later.
#include "engine/core/Component.h"
#include "engine/physics/Layers.h"

namespace ocels {

class Meat;

class MeatDogTrigger : public Component {
    OCELS_COMPONENT(MeatDogTrigger)
public:
    static constexpr float kSightReach = 4.0f;  // metres from the piece to the Dog's eyes

    // Set in the scene.
    GameObject* parent = nullptr;   // the piece
    LayerMask layerMask;            // what the ray from the piece to the Dog can hit
    Meat* meatInteraction = nullptr;

    void OnTriggerEnter(Collider& other) override;

private:
    Task HideAfter(float seconds);
};

}  // namespace ocels
