#pragma once
// Sweeping a capsule through a scene's physics world: what a walking character needs
// beyond the world's ray and sphere casts.
#include "engine/physics/PhysicsWorld.h"

namespace ocels {

class Collider;

// Sweeps the capsule whose cap centres are `point1` and `point2` (cap radius `radius`)
// along `direction` for up to maxDistance and reports the closest collider it meets
// (hit.distance is how far the capsule moved). `ignore` is left out: the caster's own
// collider. A collider the capsule already touches at the start counts only when the
// sweep goes further into it, so a capsule resting against a wall cannot slip through
// it, while one that something pushed into a collider can still move out.
bool CapsuleCast(PhysicsWorld& world, const glm::vec3& point1, const glm::vec3& point2, float radius,
                 const glm::vec3& direction, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                 const Collider* ignore = nullptr,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

}  // namespace ocels
