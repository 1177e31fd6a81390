#include "engine/fpc/FirstPersonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/fpc/FirstPersonInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

std::vector<FpcComponent::Param> FirstPersonController::Params() {
    return {{"moveSpeed", &moveSpeed},       {"acceleration", &acceleration}, {"airControl", &airControl},
            {"gravity", &gravity},           {"maxFallSpeed", &maxFallSpeed}, {"stepOffset", &stepOffset},
            {"slopeLimit", &slopeLimit},     {"staggerAngle", &staggerAngle}, {"staggerRate", &staggerRate}};
}

void FirstPersonController::Awake() {
    input_ = GetComponent<FirstPersonInput>();
    capsule_ = GetComponent<CapsuleCollider>();
}

CharacterShape FirstPersonController::Shape() const {
    CharacterShape s;
    if (capsule_ && !capsule_->destroyed()) {
        s.radius = capsule_->radius();
        s.height = std::max(capsule_->height(), 2.0f * s.radius);
        s.center = capsule_->center();
    }
    // Never a step higher than the capsule's straight part: it would lift it off its feet.
    s.stepOffset = std::clamp(stepOffset, 0.0f, std::max(s.height - 2.0f * s.radius, 0.0f) + s.radius);
    s.slopeLimit = slopeLimit;
    return s;
}

glm::vec3 FirstPersonController::WishVelocity() const {
    if (!input_ || input_->destroyed()) return glm::vec3(0.0f);
    glm::vec2 axes = input_->MoveInput();
    if (glm::length(axes) < 1e-4f) return glm::vec3(0.0f);
    // Walk along the body's facing, level.
    glm::vec3 forward = transform().forward();
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-4f) forward = glm::vec3(0.0f, 0.0f, 1.0f);
    forward = glm::normalize(forward);
    glm::vec3 right{forward.z, 0.0f, -forward.x};
    glm::vec3 wish = (right * axes.x + forward * axes.y) * moveSpeed;
    if (staggerAngle != 0.0f) {
        float a = glm::radians(staggerAngle * std::sin(staggerPhase_));
        float c = std::cos(a), s = std::sin(a);
        wish = glm::vec3(wish.x * c + wish.z * s, 0.0f, -wish.x * s + wish.z * c);
    }
    return wish;
}

uint8_t FirstPersonController::Move(const glm::vec3& motion) {
    glm::vec3 position = transform().position();
    auto* world = scene().FindSystem<PhysicsWorld>();
    if (!world) {
        // Nothing to walk on or into: move freely.
        transform().SetPosition(position + motion);
        return CollisionNone;
    }
    LayerMask mask;
    for (int layer = 0; layer < Layers::Count; ++layer)
        if (Layers::Collide(gameObject().layer, layer)) mask = mask | LayerMask::FromLayer(layer);
    uint8_t flags = motor_.Move(*world, position, motion, Shape(), mask, capsule_);
    transform().SetPosition(position);
    return flags;
}

void FirstPersonController::SetPosition(const glm::vec3& position) {
    transform().SetPosition(position);
    velocity_ = glm::vec3(0.0f);
    motor_.Unground();
}

void FirstPersonController::Update() {
    float dt = Time::deltaTime();
    if (!(dt > 0.0f)) return;
    staggerPhase_ = std::fmod(staggerPhase_ + dt * staggerRate * glm::two_pi<float>(), glm::two_pi<float>());

    bool grounded = motor_.grounded();
    glm::vec3 wish = WishVelocity();
    glm::vec3 planar{velocity_.x, 0.0f, velocity_.z};
    glm::vec3 delta = wish - planar;
    float maxChange = acceleration * (grounded ? 1.0f : airControl) * dt;
    if (glm::length(delta) > maxChange) delta = glm::normalize(delta) * maxChange;
    planar += delta;

    float vy = grounded ? 0.0f : std::max(velocity_.y - gravity * dt, -maxFallSpeed);
    glm::vec3 before = transform().position();
    flags_ = Move(glm::vec3(planar.x, vy, planar.z) * dt);
    glm::vec3 moved = (transform().position() - before) / dt;

    // What the world allowed, not what was asked: walking into a wall builds no speed.
    velocity_ = glm::vec3(moved.x, vy, moved.z);
    if (glm::length(glm::vec2(moved.x, moved.z)) > glm::length(glm::vec2(planar.x, planar.z)))
        velocity_ = glm::vec3(planar.x, vy, planar.z);
    if (motor_.grounded() || ((flags_ & CollidedAbove) && vy > 0.0f)) velocity_.y = 0.0f;
}

}  // namespace ocels
