#pragma once
// The controller's footstep effects component: plays a footstep sound each time its
// object has walked a step length on the ground. On the player it reads the
// controller's ground contact; on anything else it counts the object's own movement.
// "Drunk" shortens and scatters the steps.
#include "engine/fpc/FpcComponent.h"

#include <glm/glm.hpp>

#include <string>

namespace ocels {

class FirstPersonController;

class FootstepEffects : public FpcComponent {
    OCELS_COMPONENT(FootstepEffects)
public:
    std::string soundGroup = "footsteps";  // the audio package's group of step sounds
    // Tuning values (also the names presets use).
    float stepLength = 0.85f;      // metres walked per footstep at the reference speed
    float referenceSpeed = 2.6f;   // faster than this, strides lengthen (as the square root)
    float stepJitter = 0.0f;   // 0..1: how much each step's length varies
    float volume = 0.45f;
    float minSpeed = 0.3f;     // slower than this, no steps are heard

    // Footsteps played since the component came up.
    int stepsPlayed() const { return steps_; }

protected:
    std::vector<Param> Params() override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float NextStep(float speed) const;

    FirstPersonController* controller_ = nullptr;
    glm::vec3 last_{0.0f};
    float walked_ = 0.0f;
    float nextStep_ = 0.0f;
    int steps_ = 0;
};

}  // namespace ocels
