#pragma once
// A car door that opens or shuts when the player, within 2 m, clicks it or presses F.
#include "engine/core/Component.h"

namespace ocels {

class Animator;
class GameObject;

class CarOpen : public Component {
    OCELS_COMPONENT(CarOpen)
public:
    static constexpr float kReach = 2.0f;

    GameObject* player = nullptr;  // tagged "Player", taken at start
    float distance = 0.0f;
    Animator* anim = nullptr;      // set in the scene: bool "o" holds it open
    bool close_ = true;            // the door is shut

protected:
    void Start() override;
    void Update() override;
    void OnMouseDown() override;

private:
    void Toggle();
};

}  // namespace ocels
