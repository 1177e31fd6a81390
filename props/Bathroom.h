#pragma once
// The bathroom's light switch: once, a tap makes the bulb flicker, buzz and burst in a
// shower of sparks, then the switch is gone.
#include "props/Interactable.h"

namespace ocels {

class Collider;
class GameObject;

class Bathroom : public Interactable {
    OCELS_COMPONENT(Bathroom)
public:
    // Set in the scene.
    GameObject* sparks = nullptr;
    Collider* coll = nullptr;

    void Clicked() override;

private:
    Task Burst();
};

}  // namespace ocels
