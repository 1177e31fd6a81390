#pragma once
// A scare: a door that, now and then when the player walks up to it, creaks open by
// itself and slams shut a moment later. It never moves while the monster is on the
// player's floor (the player should be scared, not distracted from a real threat).
#include "engine/core/Component.h"

namespace ocels {

class Transform;

class ShuttingDoor : public Component {
    OCELS_COMPONENT(ShuttingDoor)
public:
    static constexpr float kOpenSeconds = 1.5f;
    static constexpr float kHoldSeconds = 1.5f;
    static constexpr float kSlamSeconds = 0.5f;
    // Out of a draw from 0 to 100 inclusive, values below this start the scare.
    static constexpr int kChanceBelow = 15;

    // Set in the scene.
    Transform* doorMesh = nullptr;
    int rotation = 90;

    float baseRotation = 0.0f;  // the leaf's local yaw when the level started

    // Creaks open, waits, slams. A new one may start while one runs.
    Task Scare();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void TurnLeaf(float to, float seconds);
    float yaw_ = 0.0f;
};

}  // namespace ocels
