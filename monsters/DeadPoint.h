#pragma once
// Ties the first-person player to the visible body in third-person view: the player rig
// rides on the body, and the objects of the first-person view are hidden.
#include "rules/CustomSingleton.h"

#include <vector>

namespace ocels {

class DeadPoint : public CustomSingleton<DeadPoint> {
    OCELS_COMPONENT(DeadPoint)
public:
    GameObject* Mainchar = nullptr;  // the first-person player (tag "Player")
    GameObject* third = nullptr;     // the body (tag "player")
    GameObject* cam = nullptr;       // the player camera (tag "MainCamera")
    std::vector<GameObject*> hide;   // set in the scene: hidden in third-person view
    bool thirdperson = false;
    GameObject* ui = nullptr;        // tag "ui"
    GameObject* cam2 = nullptr;      // tag "c"

    // Moves the first-person player to the body and switches to third-person view.
    void switchchar();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void RideOnBody();
};

}  // namespace ocels
