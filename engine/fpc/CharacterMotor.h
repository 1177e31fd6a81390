#pragma once
// Moves an upright capsule through a physics world the way a walking character moves:
// it slides along walls, steps up ledges no higher than its step offset while it stands
// on the ground, stays on the ground going down stairs, and stops on what is below it.
// The capsule is kept a skin width away from every surface, so it never starts a move
// inside one.
#include "engine/physics/Layers.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace ocels {

class Collider;
class PhysicsWorld;
struct RaycastHit;

// The capsule and how it climbs, relative to the character's position (its feet).
struct CharacterShape {
    float radius = 0.3f;
    float height = 1.8f;
    glm::vec3 center{0.0f, 0.9f, 0.0f};
    float stepOffset = 0.35f;  // highest ledge it walks onto
    float slopeLimit = 50.0f;  // steepest ground it stands on, in degrees
    float skinWidth = 0.02f;
};

enum CollisionFlags : uint8_t {
    CollisionNone = 0,
    CollidedSides = 1,
    CollidedAbove = 2,
    CollidedBelow = 4,
};

class CharacterMotor {
public:
    // Moves `position` by `motion` as far as the world lets it; returns what it touched.
    // `self` (the character's own collider) is never in the way.
    uint8_t Move(PhysicsWorld& world, glm::vec3& position, const glm::vec3& motion, const CharacterShape& shape,
                 LayerMask mask, const Collider* self);

    // Whether the last move ended standing on walkable ground.
    bool grounded() const { return grounded_; }
    glm::vec3 groundNormal() const { return groundNormal_; }
    // Forgets the ground (a teleport): the next move starts as a fall.
    void Unground() { grounded_ = false; }

private:
    bool Sweep(const glm::vec3& position, const glm::vec3& dir, float distance, RaycastHit& hit) const;
    bool Walkable(const glm::vec3& position, const RaycastHit& hit, float probe) const;

    // Per move.
    PhysicsWorld* world_ = nullptr;
    const CharacterShape* shape_ = nullptr;
    LayerMask mask_;
    const Collider* self_ = nullptr;

    bool grounded_ = false;
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
};

}  // namespace ocels
