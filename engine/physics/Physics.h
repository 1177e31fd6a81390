#pragma once
// Physics queries on the active scene's world, for code that has no scene at hand.
// Every call returns "nothing hit" when no engine or scene is running.
#include "engine/physics/PhysicsWorld.h"

namespace ocels {

class Physics {
public:
    // The active scene's world, or null.
    static PhysicsWorld* world();

    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                        RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = 1e30f,
                        LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool Linecast(const glm::vec3& start, const glm::vec3& end, LayerMask layerMask, RaycastHit& hit,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, RaycastHit& hit,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                                LayerMask layerMask = LayerMask::Everything(),
                                                QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static bool CheckSphere(const glm::vec3& center, float radius, LayerMask layerMask = LayerMask::Everything(),
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    static void SyncTransforms();

    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& g);
};

}  // namespace ocels
