#pragma once
// The pulsing "tap here" icon of the guided first game: hidden until the player has walked
// (the move check of the tutorial), then it pulses, facing the camera, until it is tapped;
// the tap goes on to the prop it marks.
#include "engine/core/ObjectRef.h"
#include "props/Interactable.h"

#include <glm/glm.hpp>

namespace ocels {

class TutorialTapIcon : public Interactable {
    OCELS_COMPONENT(TutorialTapIcon)
public:
    // Set in the scene.
    Transform* iconTransformToPulse = nullptr;  // this object's transform when absent
    bool lookAtPlayerCamera = true;
    Interactable* relayTapTo = nullptr;
    float pulseSpeed = 1.5f;
    Transform* playerCameraT = nullptr;
    glm::vec3 scaleStart{1.0f};
    glm::vec3 scaleEnd{0.5f};

    void Clicked() override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace ocels
