#pragma once
// The physics of one scene: colliders, rigid bodies, triggers and queries.
// A scene gets it with scene.System<PhysicsWorld>().
//
// Each fixed step: poses of colliders whose transform changed are synced, kinematic
// targets applied, the world stepped, dynamic poses written back, and trigger contacts
// compared with the last step's: a new contact calls OnTriggerEnter(other) on every
// component of both objects (disabled components included, as the usual engine does),
// a lost one OnTriggerExit. Disabling or destroying a collider ends its contacts with
// an exit at once. Trigger contacts need one side to be a trigger and one side to move
// (a Rigidbody, or a collider whose transform changed since it came up): two pieces of
// level geometry never report each other.
//
// Queries see the poses of the last sync. A sync runs at every fixed step and, lazily,
// at the first query of each frame; call SyncTransforms() to make a move visible to
// queries within the same frame.
#include "engine/core/Scene.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace ocels {

class Collider;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& g);

    // The closest collider the ray hits within maxDistance. A ray that starts inside a
    // collider does not hit it. `direction` need not be normalised.
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                 RaycastHit& hit, QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = 1e30f,
                 LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Every collider the ray hits, closest first (one hit per collider).
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                       LayerMask layerMask = LayerMask::DefaultRaycastLayers(),
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // A ray from start to end.
    bool Linecast(const glm::vec3& start, const glm::vec3& end, LayerMask layerMask, RaycastHit& hit,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // The closest collider a sphere of `radius` touches while its centre moves up to
    // maxDistance from `origin`. Colliders that already overlap the sphere at `origin`
    // are not reported (as with the usual engine). hit.distance is how far the centre
    // moved; hit.point lies on the collider's surface.
    bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                    LayerMask layerMask, RaycastHit& hit,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);

    // Colliders touching or inside the sphere (each once, in no set order).
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         LayerMask layerMask = LayerMask::Everything(),
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    bool CheckSphere(const glm::vec3& center, float radius, LayerMask layerMask = LayerMask::Everything(),
                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Ignore);
    // Colliders whose bounds overlap the box from `min` to `max`, into `out` (cleared
    // first): a cheap superset of what touches the box, for callers that test exactly.
    void CollidersInBounds(const glm::vec3& min, const glm::vec3& max, LayerMask layerMask,
                           QueryTriggerInteraction triggers, std::vector<Collider*>& out);

    // Brings every collider's pose up to date with its transform now.
    void SyncTransforms();

    size_t colliderCount() const;
    // Trigger contacts currently held (diagnostics, tests).
    size_t triggerContactCount() const;

    // SceneSystem.
    void FixedStep(Scene& scene, float dt) override;
    void OnUnload(Scene& scene) override;

    // Engine side, called by colliders and rigid bodies.
    void Add(Collider& c);
    void Remove(Collider& c);
    void Rebuild(Collider& c);
    void RefreshBody(Rigidbody& rb);
    // A live collider was marked static or not: which poses are checked changes.
    void PollingChanged();
    // Brings one collider's pose up to date with its transform now.
    void SyncCollider(Collider& c);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace ocels
