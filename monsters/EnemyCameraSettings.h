#pragma once
// On the monster camera: with two monsters their views share the screen side by side,
// and the camera draws only while the player looks through it.
#include "engine/core/Component.h"

namespace ocels {

class Camera;

class EnemyCameraSettings : public Component {
    OCELS_COMPONENT(EnemyCameraSettings)
public:
    Camera* cam = nullptr;  // set in the scene
    float shift = 0.0f;     // set in the scene: where this view starts with two monsters

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace ocels
