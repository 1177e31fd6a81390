#pragma once
// A door with two leaves meeting in the middle. The second leaf moves with the first:
// mirrored when `reverseAngle` is set, so both swing to the same side, away from the player.
#include "props/Door.h"

namespace ocels {

class DoorDouble : public Door {
    OCELS_COMPONENT(DoorDouble)
public:
    // Set in the scene.
    Transform* doorMesh2 = nullptr;
    bool reverseAngle = true;

    float baseRotation2 = 0.0f;  // the second leaf's local yaw when the level started

protected:
    void Start() override;
    void SwingOpen() override;
    void SwingClosed() override;

private:
    float yaw2_ = 0.0f;
    TaskHandle swing2_;
};

}  // namespace ocels
