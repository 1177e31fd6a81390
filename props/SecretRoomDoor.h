#pragma once
// The boarded-up door of the secret room. At the start it picks which of the level's saws
// (objects tagged "Saw") lies out. Tapped without the saw it says one is needed; with it,
// the boards are sawn off and the door behind them works again.
#include "props/Interactable.h"

namespace ocels {

class Collider;
class GameObject;

class SecretRoomDoor : public Interactable {
    OCELS_COMPONENT(SecretRoomDoor)
public:
    static constexpr const char* kSawTag = "Saw";

    // Set in the scene.
    Collider* doorCollider = nullptr;  // the trigger of the door behind the boards, off until they go
    GameObject* planks = nullptr;      // the boards

    bool hasPlayerASaw = false;

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    void SawFound() { hasPlayerASaw = true; }

protected:
    void Start() override;
};

}  // namespace ocels
