#pragma once
// A body the physics world moves (dynamic) or that the game moves (kinematic).
//
// The body's shape is the first enabled collider on the same object (a non-trigger one
// when there is one); other colliders on the object and its children follow the
// transform. A dynamic body writes its pose back to the transform after each fixed
// step; setting the transform of a dynamic body teleports it (its velocity is kept).
// A kinematic body follows its transform, or MovePosition/MoveRotation, which take
// effect at the next fixed step. A disabled Rigidbody leaves its collider static.
#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace ocels {

class Collider;
class PhysicsWorld;

enum class ForceMode {
    Force,           // mass * distance / time^2, spread over the next step
    Acceleration,    // distance / time^2, ignores mass
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, ignores mass
};

// Freezes axes of motion (bits may be combined).
enum RigidbodyConstraints : uint32_t {
    RigidbodyConstraintsNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
    OCELS_COMPONENT(Rigidbody)
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);
    bool isKinematic() const { return isKinematic_; }
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    // Linear and angular damping per second.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    uint32_t constraints() const { return constraints_; }
    void SetConstraints(uint32_t constraints);

    // World velocity of the body (zero while kinematic or without a shape).
    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    glm::vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(const glm::vec3& w);

    // Pushes the body (dynamic only; ignored while kinematic).
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // World pose of the body.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // Teleports body and transform at once.
    void SetPosition(const glm::vec3& p);
    void SetRotation(const glm::quat& q);
    // Moves a kinematic body at the next fixed step (a dynamic one is teleported then).
    void MovePosition(const glm::vec3& p);
    void MoveRotation(const glm::quat& q);

    bool IsSleeping() const;
    void WakeUp();

    // The collider that gives this body its shape, or null.
    Collider* shapeCollider() const { return shape_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    // Applies mass, flags and damping to the shape collider's handle.
    void Apply();

    float mass_ = 1.0f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    uint32_t constraints_ = RigidbodyConstraintsNone;
    Collider* shape_ = nullptr;
    bool hasMoveTarget_ = false;
    bool hasRotateTarget_ = false;
    glm::vec3 moveTarget_{0.0f};
    glm::quat rotateTarget_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace ocels
