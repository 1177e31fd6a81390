#pragma once
// The controller (on the player): walks the player's capsule over the physics world
// from the input component's walk axes, along the body's facing, with gravity, steps
// and slopes. The "Run" preset raises the speed; "Drunk" slows it and makes the
// walking line weave. The capsule is the CapsuleCollider on the same object.
#include "engine/fpc/CharacterMotor.h"
#include "engine/fpc/FpcComponent.h"

#include <glm/glm.hpp>

namespace ocels {

class CapsuleCollider;
class FirstPersonInput;

class FirstPersonController : public FpcComponent {
    OCELS_COMPONENT(FirstPersonController)
public:
    // Tuning values (also the names presets use).
    float moveSpeed = 2.6f;        // metres per second at full stick
    float acceleration = 14.0f;    // metres per second squared towards the wanted speed
    float airControl = 0.25f;      // share of the acceleration while off the ground
    float gravity = 20.0f;         // metres per second squared
    float maxFallSpeed = 30.0f;
    float stepOffset = 0.35f;
    float slopeLimit = 50.0f;      // degrees
    float staggerAngle = 0.0f;     // degrees the walking line weaves to each side
    float staggerRate = 0.0f;      // weaves per second

    // Velocity of the last move, metres per second.
    glm::vec3 velocity() const { return velocity_; }
    float horizontalSpeed() const { return glm::length(glm::vec2(velocity_.x, velocity_.z)); }
    bool isGrounded() const { return motor_.grounded(); }
    uint8_t collisionFlags() const { return flags_; }

    // Puts the player at `position` (its feet) at once, stopped and falling freshly.
    void SetPosition(const glm::vec3& position);
    // Moves the capsule by `motion` now, as a walk would (scripts, tests).
    uint8_t Move(const glm::vec3& motion);

protected:
    std::vector<Param> Params() override;
    void Awake() override;
    void Update() override;

private:
    // The wanted horizontal velocity from the input and the body's facing.
    glm::vec3 WishVelocity() const;
    CharacterShape Shape() const;

    FirstPersonInput* input_ = nullptr;
    CapsuleCollider* capsule_ = nullptr;
    CharacterMotor motor_;
    glm::vec3 velocity_{0.0f};
    uint8_t flags_ = CollisionNone;
    float staggerPhase_ = 0.0f;
};

}  // namespace ocels
