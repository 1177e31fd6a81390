#pragma once
// A hinged door that opens by itself when the player walks up to it and closes behind
// them. The door's object carries the trigger volume that notices the player; while the
// door is closed `doorCollider` blocks the doorway (on the "Door" layer, so it also stops
// the monsters' sight); the leaf `doorMesh` always swings away from the player. During a
// school lesson the door is held closed, during a break held open with its colliders off.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace ocels {

class BoxCollider;
class GameObject;
class Transform;

class Door : public Component {
    OCELS_COMPONENT(Door)
public:
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr float kCloseSeconds = 1.5f;

    // Set in the scene.
    GameObject* doorCollider = nullptr;  // active while the door is closed
    Transform* doorMesh = nullptr;       // the leaf, turned about its local vertical axis
    int angle = 90;                      // degrees
    std::string doorCloseGroupVariationName = "door";

    int rotation = 0;                    // the signed angle of the current opening
    float baseRotation = 0.0f;           // the leaf's local yaw when the level started
    bool isOpen = false;
    std::vector<BoxCollider*> colliders; // every box collider of the door, taken at start

    // Opens away from the player, unless already open.
    void OpenDoor();
    // Closes, unless already closed.
    void CloseDoor();

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // Turns the leaves to the open or the closed pose (a double door adds its second leaf).
    virtual void SwingOpen();
    virtual void SwingClosed();
    // Turns `leaf` from its current yaw (kept in `yaw`) to `to` over `seconds`, taking over
    // from the tween in `running`, so a door closing mid-opening starts from where it is.
    void Swing(Transform& leaf, float& yaw, TaskHandle& running, float to, float seconds);

private:
    void Lesson();
    void Break();
    // Whether the door's own trigger volume is switched on.
    bool TriggerOn() const;

    float yaw_ = 0.0f;
    TaskHandle swing_;
};

}  // namespace ocels
