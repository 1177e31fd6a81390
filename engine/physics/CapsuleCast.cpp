#include "engine/physics/CapsuleCast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BulletBody.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace ocels {

namespace {

// Hits this close to the start of the sweep are contacts the capsule begins in.
constexpr btScalar kStartFraction = 1e-4f;

// Keeps the nearest hit over every candidate collider it is handed.
struct NearestHit : btCollisionWorld::ConvexResultCallback {
    explicit NearestHit(const btVector3& dir) : direction(dir) {}

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Touching at the start and moving away (or along): not in the way.
        if (r.m_hitFraction <= kStartFraction && n.dot(direction) >= -1e-3f) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        object = r.m_hitCollisionObject;
        normal = n;
        point = r.m_hitPointLocal;  // in world space despite the name
        return m_closestHitFraction;
    }

    btVector3 direction;
    const btCollisionObject* object = nullptr;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

// The rotation that turns the capsule's own axis (y) onto `axis`.
btQuaternion AxisRotation(const glm::vec3& axis) {
    glm::quat q = glm::rotation(glm::vec3(0.0f, 1.0f, 0.0f), axis);
    return detail::ToBt(q);
}

// The shape swept for these dimensions, kept between calls: walkers ask with the same
// few capsules every frame.
btConvexShape* SweptShape(float radius, float length) {
    struct Entry {
        float radius, length;
        std::unique_ptr<btConvexShape> shape;
    };
    thread_local std::vector<Entry> shapes;
    bool sphere = !(length > 1e-6f);
    if (sphere) length = 0;
    for (auto& e : shapes)
        if (e.radius == radius && e.length == length) return e.shape.get();
    if (shapes.size() >= 8) shapes.erase(shapes.begin());
    std::unique_ptr<btConvexShape> shape;
    if (sphere) shape = std::make_unique<btSphereShape>(radius);
    else shape = std::make_unique<btCapsuleShape>(radius, length);
    shapes.push_back({radius, length, std::move(shape)});
    return shapes.back().shape.get();
}

}  // namespace

bool CapsuleCast(PhysicsWorld& world, const glm::vec3& point1, const glm::vec3& point2, float radius,
                 const glm::vec3& direction, float maxDistance, LayerMask layerMask, RaycastHit& hit,
                 const Collider* ignore, QueryTriggerInteraction triggers) {
    float dirLength = glm::length(direction);
    if (!(dirLength > 1e-12f) || !(maxDistance > 0) || !(radius > 0)) return false;
    glm::vec3 dir = direction / dirLength;
    maxDistance = std::min(maxDistance, 1e6f);

    glm::vec3 axis = point2 - point1;
    float length = glm::length(axis);
    btConvexShape* shape = SweptShape(radius, length);
    btQuaternion rotation = length > 1e-6f ? AxisRotation(axis / length) : btQuaternion::getIdentity();
    glm::vec3 middle = (point1 + point2) * 0.5f;
    btTransform from(rotation, detail::ToBt(middle));
    btTransform to(rotation, detail::ToBt(middle + dir * maxDistance));

    // Only colliders whose bounds meet the bounds of the whole sweep can be met; the
    // broadphase finds them (and the query brings poses up to date for this frame).
    btVector3 min0, max0, min1, max1;
    shape->getAabb(from, min0, max0);
    shape->getAabb(to, min1, max1);
    min0.setMin(min1);
    max0.setMax(max1);
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    thread_local std::vector<Collider*> candidates;
    world.CollidersInBounds(detail::ToGlm(min0 - pad), detail::ToGlm(max0 + pad), layerMask, triggers, candidates);

    NearestHit nearest(detail::ToBt(dir));
    for (Collider* c : candidates) {
        if (c == ignore || !c->body() || !c->body()->body) continue;
        btRigidBody* body = c->body()->body.get();
        btCollisionWorld::objectQuerySingle(shape, from, to, body, body->getCollisionShape(),
                                            body->getWorldTransform(), nearest, 0);
    }
    if (!nearest.object) return false;

    auto* b = static_cast<detail::ColliderBody*>(nearest.object->getUserPointer());
    if (!b || !b->owner) return false;
    hit.collider = b->owner;
    hit.gameObject = &b->owner->gameObject();
    hit.point = detail::ToGlm(nearest.point);
    btVector3 n = nearest.normal.fuzzyZero() ? nearest.normal : nearest.normal.normalized();
    hit.normal = detail::ToGlm(n);
    hit.distance = nearest.m_closestHitFraction * maxDistance;
    return true;
}

}  // namespace ocels
