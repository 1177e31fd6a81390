#pragma once
// What a ray or sphere cast hit, and whether queries see trigger colliders.
#include <glm/glm.hpp>

namespace ocels {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// Trigger colliders are left out of queries unless the caller asks for them.
enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    glm::vec3 point{0.0f};             // world point of the surface hit
    glm::vec3 normal{0.0f};            // surface normal at the point, towards the caster
    float distance = 0.0f;             // along the ray (for a sphere cast: of the sphere's centre)

    Transform* transform() const;
    Rigidbody* rigidbody() const;
};

}  // namespace ocels
