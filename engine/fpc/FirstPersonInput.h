#pragma once
// The controller's input component (on the player): turns this frame's Input into walk
// axes and look degrees for the controller and the camera. Mouse or touch-pad look is
// scaled by the look sensitivity (and flipped up and down when the player asked for it);
// a script's exact turn is not. While the player event
// handler's Pause is set it gives nothing.
#include "engine/fpc/FpcComponent.h"

#include <glm/glm.hpp>

namespace ocels {

class PlayerEventHandler;

class FirstPersonInput : public FpcComponent {
    OCELS_COMPONENT(FirstPersonInput)
public:
    // Look speed on each axis; the stored option sets both.
    float mouseLookSensitivityX = 5.0f;
    float mouseLookSensitivityY = 5.0f;
    // Degrees per look unit at sensitivity 1 (a look unit is a tenth of a mouse pixel).
    float lookDegreesPerUnit = 0.5f;

    // Sets the look sensitivity of both axes (kept until the next state switch unless
    // RefreshDefaultState follows).
    void SetLookSensitivity(float horizontal, float vertical);

    // Walk axes this frame: x right, y forward, length at most 1.
    glm::vec2 MoveInput() const;
    // Degrees to turn this frame: x to the right, y up.
    glm::vec2 LookInput() const;
    // True while the event handler holds the player still.
    bool paused() const;

protected:
    std::vector<Param> Params() override;
    void Awake() override;

private:
    PlayerEventHandler* Handler() const;
    mutable PlayerEventHandler* handler_ = nullptr;
    mutable uint64_t handlerObject_ = 0;
};

}  // namespace ocels
