#include "engine/fpc/FootstepEffects.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fpc/FirstPersonController.h"

#include <algorithm>
#include <cmath>

namespace ocels {

std::vector<FpcComponent::Param> FootstepEffects::Params() {
    return {{"stepLength", &stepLength}, {"referenceSpeed", &referenceSpeed}, {"stepJitter", &stepJitter}, {"volume", &volume}, {"minSpeed", &minSpeed}};
}

void FootstepEffects::Awake() { controller_ = GetComponent<FirstPersonController>(); }

void FootstepEffects::OnEnable() {
    last_ = transform().position();
    walked_ = 0.0f;
    nextStep_ = NextStep(0.0f);
}

float FootstepEffects::NextStep(float speed) const {
    float jitter = std::clamp(stepJitter, 0.0f, 0.9f);
    float scale = jitter > 0.0f ? Random::Range(1.0f - jitter, 1.0f + jitter) : 1.0f;
    // Running lengthens the stride, so steps come faster but not in proportion.
    if (referenceSpeed > 0.0f && speed > referenceSpeed) scale *= std::sqrt(speed / referenceSpeed);
    return std::max(stepLength * scale, 0.05f);
}

void FootstepEffects::Update() {
    glm::vec3 now = transform().position();
    glm::vec3 delta = now - last_;
    last_ = now;
    float dt = Time::deltaTime();
    if (!(dt > 0.0f)) return;
    float walked = glm::length(glm::vec2(delta.x, delta.z));
    bool onGround = !controller_ || controller_->destroyed() || controller_->isGrounded();
    // A teleport (a revive, a warp) is not a walk.
    if (!onGround || walked / dt < minSpeed || walked > 2.0f) return;
    walked_ += walked;
    if (walked_ < nextStep_) return;
    walked_ -= nextStep_;
    nextStep_ = NextStep(walked / dt);
    ++steps_;
    Audio::PlaySound(soundGroup, {}, volume, now);
}

}  // namespace ocels
