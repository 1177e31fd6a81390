#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace ocels {

Transform* RaycastHit::transform() const { return gameObject ? &gameObject->transform : nullptr; }
Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

PhysicsWorld* Physics::world() {
    if (!Engine::Exists()) return nullptr;
    Scene* s = Engine::Current().activeScene();
    return s ? &s->System<PhysicsWorld>() : nullptr;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    auto* w = world();
    return w && w->Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    auto* w = world();
    return w && w->Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    auto* w = world();
    return w ? w->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, LayerMask layerMask, RaycastHit& hit,
                       QueryTriggerInteraction triggers) {
    auto* w = world();
    return w && w->Linecast(start, end, layerMask, hit, triggers);
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                         LayerMask layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    auto* w = world();
    return w && w->SphereCast(origin, radius, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                                              QueryTriggerInteraction triggers) {
    auto* w = world();
    return w ? w->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

bool Physics::CheckSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                          QueryTriggerInteraction triggers) {
    auto* w = world();
    return w && w->CheckSphere(center, radius, layerMask, triggers);
}

void Physics::SyncTransforms() {
    if (auto* w = world()) w->SyncTransforms();
}

glm::vec3 Physics::gravity() {
    auto* w = world();
    return w ? w->gravity() : glm::vec3(0.0f, -9.81f, 0.0f);
}

void Physics::SetGravity(const glm::vec3& g) {
    if (auto* w = world()) w->SetGravity(g);
}

}  // namespace ocels
