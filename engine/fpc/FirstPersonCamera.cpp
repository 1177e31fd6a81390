#include "engine/fpc/FirstPersonCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/fpc/FirstPersonInput.h"
#include "engine/fpc/ViewPreferences.h"
#include "engine/render/Camera.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {
// How fast the bob and the sway ease in and out, per second.
constexpr float kBobEase = 4.0f;
constexpr float kSwayEase = 0.8f;

float Approach(float current, float target, float maxStep) {
    if (current < target) return std::min(current + maxStep, target);
    return std::max(current - maxStep, target);
}

// Yaw (to the right) and pitch (down) of a forward direction, in degrees.
glm::vec2 AnglesOf(const glm::vec3& f) {
    float yaw = glm::degrees(std::atan2(f.x, f.z));
    float pitch = glm::degrees(-std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    return {yaw, pitch};
}

// Yaw, then pitch, then roll: the order of Transform's euler angles.
glm::quat Euler(float pitch, float yaw, float roll) {
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}
}  // namespace

std::vector<FpcComponent::Param> FirstPersonCamera::Params() {
    return {{"pitchMin", &pitchMin},           {"pitchMax", &pitchMax},
            {"bobStepLength", &bobStepLength}, {"bobAmplitudeY", &bobAmplitudeY},
            {"bobAmplitudeX", &bobAmplitudeX}, {"bobRoll", &bobRoll},
            {"bobSpeedFull", &bobSpeedFull},   {"swayRoll", &swayRoll},
            {"swayPitch", &swayPitch},         {"swayYaw", &swayYaw},
            {"swayRate", &swayRate},           {"fieldOfView", &fieldOfView},
            {"fieldOfViewSpeed", &fieldOfViewSpeed}};
}

void FirstPersonCamera::Awake() {
    camera_ = GetComponent<Camera>();
    input_ = GetComponentInParent<FirstPersonInput>();
    controller_ = GetComponentInParent<FirstPersonController>();
    basePosition_ = transform().localPosition;
    if (fieldOfView <= 0.0f && camera_) fieldOfView = camera_->fieldOfView;
    baseFieldOfView_ = fieldOfView;
}

void FirstPersonCamera::OnEnable() { TakeAnglesFromTransforms(); }

void FirstPersonCamera::OnDisable() {
    // Leave a clean view for whoever takes the camera over.
    transform().localPosition = basePosition_;
    bobWeight_ = 0.0f;
}

void FirstPersonCamera::TakeAnglesFromTransforms() {
    // The camera's own forward says where the view points, whoever turned it.
    glm::vec2 view = AnglesOf(transform().forward());
    SetAngles(view.x, view.y);
}

void FirstPersonCamera::SetAngles(float yaw, float pitch) {
    yaw_ = std::remainder(yaw, 360.0f);
    pitch_ = std::clamp(pitch, pitchMin, pitchMax);
    if (Transform* body = transform().parent()) {
        body->SetRotation(Euler(0.0f, yaw_, 0.0f));
        transform().localRotation = Euler(pitch_, 0.0f, 0.0f);
    } else {
        transform().SetRotation(Euler(pitch_, yaw_, 0.0f));
    }
}

void FirstPersonCamera::Update() {
    if (!input_ || input_->destroyed()) input_ = GetComponentInParent<FirstPersonInput>();
    glm::vec2 look = input_ ? input_->LookInput() : glm::vec2(0.0f);
    if (look.x != 0.0f || look.y != 0.0f) {
        yaw_ = std::remainder(yaw_ + look.x, 360.0f);
        pitch_ = std::clamp(pitch_ - look.y, pitchMin, pitchMax);
    }
    // The body turns now, so the controller walks the new way this very frame.
    if (Transform* body = transform().parent()) body->SetRotation(Euler(0.0f, yaw_, 0.0f));
}

void FirstPersonCamera::LateUpdate() {
    float dt = Time::deltaTime();
    if (!controller_ || controller_->destroyed()) controller_ = GetComponentInParent<FirstPersonController>();

    // Bob: one footfall per step length walked, full size at walking speed.
    float speed = controller_ && controller_->isGrounded() ? controller_->horizontalSpeed() : 0.0f;
    float wanted = bobSpeedFull > 0.0f ? std::min(speed / bobSpeedFull, 1.5f) : 0.0f;
    bobWeight_ = Approach(bobWeight_, wanted, kBobEase * dt);
    if (!ViewPreferences::headBob) bobWeight_ = 0.0f;
    if (bobStepLength > 0.0f) bobPhase_ += speed * dt / bobStepLength * glm::pi<float>();
    bobPhase_ = std::fmod(bobPhase_, glm::two_pi<float>());
    glm::vec3 bob{bobAmplitudeX * std::sin(bobPhase_), bobAmplitudeY * std::sin(2.0f * bobPhase_), 0.0f};
    float roll = bobRoll * std::sin(bobPhase_) * bobWeight_;

    // Sway: eases in when a preset sets it and out when it ends.
    bool swaying = swayRoll != 0.0f || swayPitch != 0.0f || swayYaw != 0.0f;
    swayWeight_ = Approach(swayWeight_, swaying ? 1.0f : 0.0f, kSwayEase * dt);
    // Wrapped after ten turns, where the 1.3 and 0.7 multiples below also come round whole.
    swayPhase_ = std::fmod(swayPhase_ + dt * swayRate * glm::two_pi<float>(), glm::two_pi<float>() * 10.0f);
    glm::vec3 sway{swayPitch * std::sin(1.3f * swayPhase_), swayYaw * std::sin(0.7f * swayPhase_),
                   swayRoll * std::sin(swayPhase_)};
    sway *= swayWeight_;

    if (camera_ && !camera_->destroyed() && fieldOfView > 0.0f) {
        // The player's own field of view moves the ordinary view; a preset's change rides on it.
        float target = fieldOfView;
        if (ViewPreferences::fieldOfView > 0.0f && baseFieldOfView_ > 0.0f)
            target = std::clamp(fieldOfView - baseFieldOfView_ + ViewPreferences::fieldOfView, 20.0f, 120.0f);
        camera_->fieldOfView = Approach(camera_->fieldOfView, target, fieldOfViewSpeed * dt);
    }
    Apply(bob * bobWeight_, roll, sway);
}

void FirstPersonCamera::Apply(const glm::vec3& bobOffset, float rollDegrees, const glm::vec3& swayDegrees) {
    if (Transform* body = transform().parent()) {
        body->SetRotation(Euler(0.0f, yaw_, 0.0f));
        transform().localRotation = Euler(pitch_ + swayDegrees.x, swayDegrees.y, rollDegrees + swayDegrees.z);
    } else {
        transform().SetRotation(Euler(pitch_ + swayDegrees.x, yaw_ + swayDegrees.y, rollDegrees + swayDegrees.z));
    }
    transform().localPosition = basePosition_ + bobOffset;
}

}  // namespace ocels
