// Ray casts, sphere casts and overlap tests of PhysicsWorld.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <unordered_map>

namespace ocels {

using namespace detail;

namespace {

// Which colliders a query may see.
struct QueryFilter {
    uint32_t mask;
    bool triggers;
    const std::vector<const btCollisionObject*>* excluded = nullptr;

    bool Accept(const btBroadphaseProxy* proxy) const {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        ColliderBody* b = BodyOf(obj);
        return b && Accept(*b);
    }
    bool Accept(const ColliderBody& b) const {
        if (!(mask >> (b.layer & 31) & 1u) || (b.trigger && !triggers)) return false;
        return !excluded || std::find(excluded->begin(), excluded->end(), b.body.get()) == excluded->end();
    }
};

QueryFilter filterFor(LayerMask mask, QueryTriggerInteraction triggers) {
    return {mask.value, triggers == QueryTriggerInteraction::Collide};
}

// A ray that starts inside a shape reports it at fraction 0; such hits are skipped.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
    ClosestRay(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestRayResultCallback(from, to), filter(f) {
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;  // tighter than the default
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    QueryFilter filter;
};

// The closest hit along a ray. Boxes and spheres (the level's walls and most props) are
// tested exactly in closed form, several times cheaper than Bullet's general convex ray
// test; other shapes go through Bullet.
struct ClosestHit {
    ClosestHit(const btVector3& from, const btVector3& to, QueryFilter f) : from(from), to(to), filter(f) {}

    void Test(const ColliderBody& b) {
        if (!filter.Accept(b)) return;
        const btCollisionObject* obj = b.body.get();
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& tr = obj->getWorldTransform();
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: Box(obj, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), tr); break;
            case SPHERE_SHAPE_PROXYTYPE: Sphere(obj, static_cast<const btSphereShape*>(shape)->getRadius(), tr); break;
            default: General(b.body.get(), shape, tr); break;
        }
    }

    // Slab test in the box's own frame. A ray that starts inside does not hit.
    void Box(const btCollisionObject* obj, const btVector3& half, const btTransform& tr) {
        btTransform inv = tr.inverse();
        btVector3 o = inv(from), d = inv.getBasis() * (to - from);
        btScalar enter = -BT_LARGE_FLOAT, exit = BT_LARGE_FLOAT;
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (btFabs(d[i]) < SIMD_EPSILON) {
                if (o[i] < -half[i] || o[i] > half[i]) return;
                continue;
            }
            btScalar t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            if (t1 > enter) {
                enter = t1;
                axis = i;
            }
            exit = std::min(exit, t2);
            if (enter > exit) return;
        }
        if (axis < 0 || enter <= 0 || enter >= closest) return;
        btVector3 n(0, 0, 0);
        n[axis] = d[axis] > 0 ? -1 : 1;
        Record(obj, enter, tr.getBasis() * n);
    }

    void Sphere(const btCollisionObject* obj, btScalar r, const btTransform& tr) {
        btVector3 d = to - from, m = from - tr.getOrigin();
        btScalar a = d.length2(), b = m.dot(d), c = m.length2() - r * r;
        if (c <= 0 || b > 0) return;  // starts inside, or heads away
        btScalar disc = b * b - a * c;
        if (disc < 0) return;
        btScalar t = (-b - btSqrt(disc)) / a;
        if (t <= 0 || t >= closest) return;
        Record(obj, t, (m + d * t).normalized());
    }

    void General(btCollisionObject* obj, const btCollisionShape* shape, const btTransform& tr) {
        ClosestRay single(from, to, filter);
        single.m_closestHitFraction = closest;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), obj, shape, tr, single);
        if (single.hasHit() && single.m_closestHitFraction < closest)
            Record(single.m_collisionObject, single.m_closestHitFraction, single.m_hitNormalWorld);
    }

    void Record(const btCollisionObject* obj, btScalar t, const btVector3& n) {
        closest = t;
        hitObject = obj;
        normal = n;
    }

    btVector3 from, to;
    QueryFilter filter;
    btScalar closest = 1;
    const btCollisionObject* hitObject = nullptr;
    btVector3 normal{0, 0, 0};
};

struct AllRay : btCollisionWorld::RayResultCallback {
    AllRay(QueryFilter f) : filter(f) { m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest; }
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // One hit per collider (a mesh reports each triangle it crosses): keep the nearest.
        auto [it, fresh] = nearest.try_emplace(r.m_collisionObject, r.m_hitFraction, n);
        if (!fresh && r.m_hitFraction < it->second.first) it->second = {r.m_hitFraction, n};
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // keep going: every hit counts
    }
    QueryFilter filter;
    std::unordered_map<const btCollisionObject*, std::pair<btScalar, btVector3>> nearest;
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback {
    ClosestSweep(const btVector3& from, const btVector3& to, QueryFilter f)
        : ClosestConvexResultCallback(from, to), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy); }
    QueryFilter filter;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    Overlaps(const btCollisionObject* probe, QueryFilter f) : probe(probe), filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Accept(proxy); }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0) return 0;
        const btCollisionObject* other = w0->getCollisionObject() == probe ? w1->getCollisionObject()
                                                                             : w0->getCollisionObject();
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
    const btCollisionObject* probe;
    QueryFilter filter;
    std::vector<const btCollisionObject*> found;
};

// The closest hit of a sphere swept along a segment. Boxes, spheres and capsules (the
// level's walls, most props, the walkers) are solved exactly in closed form in their own
// frame: the sweep of the sphere is a ray against the shape grown by the radius; other
// shapes go through Bullet one by one. A shape the sphere already touches at the start is
// no hit.
struct SweptSphere {
    SweptSphere(btCollisionWorld& world, const btVector3& from, const btVector3& to, btScalar radius, QueryFilter f)
        : world(world), from(from), to(to), radius(radius), filter(f) {}

    void Test(const ColliderBody& b) {
        if (!filter.Accept(b)) return;
        const btCollisionObject* obj = b.body.get();
        const btCollisionShape* shape = obj->getCollisionShape();
        const btTransform& tr = obj->getWorldTransform();
        switch (shape->getShapeType()) {
            case BOX_SHAPE_PROXYTYPE: Box(obj, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), tr); break;
            case SPHERE_SHAPE_PROXYTYPE: Round(obj, tr, -1, 0, static_cast<const btSphereShape*>(shape)->getRadius()); break;
            case CAPSULE_SHAPE_PROXYTYPE: {
                auto* c = static_cast<const btCapsuleShape*>(shape);
                Round(obj, tr, c->getUpAxis(), c->getHalfHeight(), c->getRadius());
                break;
            }
            default: General(b.body.get(), shape, tr); break;
        }
    }

    // The entry t (in 0..1 along the sweep) of the centre into the capsule of radius `r`
    // around the segment of axis `k` (-1: a point) through `c`, half `half` long; 2 if none.
    static btScalar EnterCapsule(const btVector3& o, const btVector3& d, const btVector3& c, int k, btScalar half,
                                 btScalar r) {
        btScalar best = 2;
        auto sphere = [&](const btVector3& centre) {
            btVector3 m = o - centre;
            btScalar a = d.length2(), bb = m.dot(d), cc = m.length2() - r * r;
            if (cc <= 0 || bb >= 0 || a <= 0) return;
            btScalar disc = bb * bb - a * cc;
            if (disc < 0) return;
            btScalar t = (-bb - btSqrt(disc)) / a;
            if (t > 0 && t < best) best = t;
        };
        if (k < 0) {
            sphere(c);
            return best;
        }
        int i = (k + 1) % 3, j = (k + 2) % 3;
        // The side: a circle in the plane across the axis.
        btScalar mi = o[i] - c[i], mj = o[j] - c[j];
        btScalar a = d[i] * d[i] + d[j] * d[j], bb = mi * d[i] + mj * d[j], cc = mi * mi + mj * mj - r * r;
        if (a > 0 && cc > 0 && bb < 0) {
            btScalar disc = bb * bb - a * cc;
            if (disc >= 0) {
                btScalar t = (-bb - btSqrt(disc)) / a;
                btScalar along = o[k] + d[k] * t - c[k];
                if (t > 0 && along >= -half && along <= half) return t;  // the side is met before the caps
            }
        }
        btVector3 end = c;
        end[k] = c[k] - half;
        sphere(end);
        end[k] = c[k] + half;
        sphere(end);
        return best;
    }

    // A box of half extents `half`: the ray of the centre against the box grown by the
    // radius, whose edges and corners are rounded (the slab test finds the entry; one
    // outside the box on two axes is on an edge's capsule, on three at a corner's).
    void Box(const btCollisionObject* obj, const btVector3& half, const btTransform& tr) {
        btTransform inv = tr.inverse();
        btVector3 o = inv(from), d = inv.getBasis() * (to - from);
        btVector3 nearest = o;
        nearest.setMax(-half);
        nearest.setMin(half);
        if ((o - nearest).length2() <= radius * radius) return;  // touching at the start
        btScalar enter = 0, exit = closest;
        for (int i = 0; i < 3; ++i) {
            btScalar lo = -half[i] - radius, hi = half[i] + radius;
            if (btFabs(d[i]) < SIMD_EPSILON) {
                if (o[i] < lo || o[i] > hi) return;
                continue;
            }
            btScalar t1 = (lo - o[i]) / d[i], t2 = (hi - o[i]) / d[i];
            if (t1 > t2) std::swap(t1, t2);
            enter = std::max(enter, t1);
            exit = std::min(exit, t2);
            if (enter > exit) return;
        }
        btVector3 p = o + d * enter;
        int outside = 0, axes[3];
        for (int i = 0; i < 3; ++i)
            if (p[i] < -half[i] || p[i] > half[i]) axes[outside++] = i;
        btScalar t = enter;
        if (outside >= 2) {
            // An edge (two axes out) or a corner (three): the capsules of the edges there.
            btVector3 corner;
            for (int i = 0; i < 3; ++i) corner[i] = p[i] < 0 ? -half[i] : half[i];
            t = 2;
            for (int e = 0; e < 3; ++e) {
                int k = outside == 3 ? e : 3 - axes[0] - axes[1];  // the edge's own axis
                if (outside == 2 && e > 0) break;
                btVector3 c = corner;
                c[k] = 0;
                t = std::min(t, EnterCapsule(o, d, c, k, half[k], radius));
            }
        }
        if (!(t > 0) || t >= closest) return;
        btVector3 centre = o + d * t, onBox = centre;
        onBox.setMax(-half);
        onBox.setMin(half);
        Record(obj, t, tr(onBox), tr.getBasis() * (centre - onBox));
    }

    // A sphere (axis -1) or a capsule along axis `k` of the body's frame.
    void Round(const btCollisionObject* obj, const btTransform& tr, int k, btScalar half, btScalar r) {
        btTransform inv = tr.inverse();
        btVector3 o = inv(from), d = inv.getBasis() * (to - from);
        btVector3 onAxis(0, 0, 0);
        if (k >= 0) onAxis[k] = btClamped(o[k], -half, half);
        btScalar reach = r + radius;
        if ((o - onAxis).length2() <= reach * reach) return;  // touching at the start
        btScalar t = EnterCapsule(o, d, btVector3(0, 0, 0), k, half, reach);
        if (!(t > 0) || t >= closest) return;
        btVector3 centre = o + d * t, axisPoint(0, 0, 0);
        if (k >= 0) axisPoint[k] = btClamped(centre[k], -half, half);
        btVector3 n = (centre - axisPoint).normalized();
        Record(obj, t, tr(axisPoint + n * r), tr.getBasis() * n);
    }

    void General(btCollisionObject* obj, const btCollisionShape* shape, const btTransform& tr) {
        btSphereShape sphere(radius);
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), from));
        Overlaps touching(&probe, filter);
        world.contactPairTest(&probe, obj, touching);
        if (!touching.found.empty()) return;  // touching at the start
        btCollisionWorld::ClosestConvexResultCallback single(from, to);
        single.m_closestHitFraction = closest;
        btCollisionWorld::objectQuerySingle(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), obj, shape, tr, single, 0);
        if (single.hasHit() && single.m_closestHitFraction < closest)
            Record(obj, single.m_closestHitFraction, single.m_hitPointWorld, single.m_hitNormalWorld);
    }

    void Record(const btCollisionObject* obj, btScalar t, const btVector3& p, const btVector3& n) {
        closest = t;
        hitObject = obj;
        point = p;
        normal = n;
    }

    btCollisionWorld& world;
    btVector3 from, to;
    btScalar radius;
    QueryFilter filter;
    btScalar closest = 1;
    const btCollisionObject* hitObject = nullptr;
    btVector3 point{0, 0, 0}, normal{0, 0, 0};
};

std::vector<const btCollisionObject*> overlapping(btCollisionWorld& world, const glm::vec3& center, float radius,
                                                  QueryFilter filter) {
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Overlaps cb(&probe, filter);
    world.contactTest(&probe, cb);
    return cb.found;
}

void fill(RaycastHit& hit, const btCollisionObject* obj, const btVector3& point, const btVector3& normal,
          float distance) {
    ColliderBody* b = BodyOf(obj);
    hit.collider = b->owner;
    hit.gameObject = &b->owner->gameObject();
    hit.point = ToGlm(point);
    btVector3 n = normal.fuzzyZero() ? normal : normal.normalized();
    hit.normal = ToGlm(n);
    hit.distance = distance;
}

// A usable unit direction and a finite length, or false.
bool segment(const glm::vec3& direction, float& maxDistance, glm::vec3& unit) {
    float len = glm::length(direction);
    if (!(len > 1e-12f) || !(maxDistance > 0)) return false;
    unit = direction / len;
    // Bullet wants finite end points; no level is a thousand kilometres across.
    maxDistance = std::min(maxDistance, 1e6f);
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    glm::vec3 dir;
    if (!segment(direction, maxDistance, dir)) return false;
    impl_->EnsureSynced();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    ClosestHit cb(from, to, filterFor(layerMask, triggers));
    btVector3 delta = to - from;
    impl_->staticTree.Walk(from, delta, cb.closest, [&](const ColliderBody* b) {
        if (b->mode == BodyMode::Static) cb.Test(*b);  // one that began to move is in `moving` now
    });
    // Moving bodies are few (the player, monsters, props in motion): their bounds first.
    btVector3 inv = StaticBvh::Inverse(delta);
    for (const ColliderBody* b : impl_->moving) {
        const btBroadphaseProxy* p = b->body->getBroadphaseHandle();
        if (StaticBvh::Crosses(p->m_aabbMin, p->m_aabbMax, from, inv, cb.closest)) cb.Test(*b);
    }
    if (!cb.hitObject) return false;
    fill(hit, cb.hitObject, from.lerp(to, cb.closest), cb.normal, cb.closest * maxDistance);
    return true;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> out;
    glm::vec3 dir;
    if (!segment(direction, maxDistance, dir)) return out;
    impl_->EnsureSynced();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    AllRay cb(filterFor(layerMask, triggers));
    impl_->world.rayTest(from, to, cb);
    for (auto& [obj, fn] : cb.nearest) {
        RaycastHit h;
        btVector3 p = from.lerp(to, fn.first);
        fill(h, obj, p, fn.second, fn.first * maxDistance);
        out.push_back(h);
    }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return out;
}

bool PhysicsWorld::Linecast(const glm::vec3& start, const glm::vec3& end, LayerMask layerMask, RaycastHit& hit,
                            QueryTriggerInteraction triggers) {
    return Raycast(start, end - start, glm::length(end - start), layerMask, hit, triggers);
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                              LayerMask layerMask, RaycastHit& hit, QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
    glm::vec3 dir;
    if (!segment(direction, maxDistance, dir)) return false;
    impl_->EnsureSynced();
    btVector3 from = ToBt(origin), to = ToBt(origin + dir * maxDistance);
    SweptSphere cb(impl_->world, from, to, radius, filterFor(layerMask, triggers));
    btVector3 delta = to - from;
    // As for rays: the level's tree front to back (its boxes grown by the radius), then the
    // few moving bodies by their bounds.
    impl_->staticTree.Walk(from, delta, cb.closest, [&](const ColliderBody* b) {
        if (b->mode == BodyMode::Static) cb.Test(*b);
    }, radius);
    btVector3 inv = StaticBvh::Inverse(delta), pad(radius, radius, radius);
    for (const ColliderBody* b : impl_->moving) {
        const btBroadphaseProxy* p = b->body->getBroadphaseHandle();
        if (StaticBvh::Crosses(p->m_aabbMin - pad, p->m_aabbMax + pad, from, inv, cb.closest)) cb.Test(*b);
    }
    if (!cb.hitObject) return false;
    fill(hit, cb.hitObject, cb.point, cb.normal, cb.closest * maxDistance);
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                                                   QueryTriggerInteraction triggers) {
    impl_->EnsureSynced();
    std::vector<Collider*> out;
    for (auto* obj : overlapping(impl_->world, center, radius, filterFor(layerMask, triggers)))
        out.push_back(BodyOf(obj)->owner);
    return out;
}

void PhysicsWorld::CollidersInBounds(const glm::vec3& min, const glm::vec3& max, LayerMask layerMask,
                                     QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    impl_->EnsureSynced();
    out.clear();
    // The level's tree and the short list of moving bodies, as for rays: Bullet's own
    // broadphase query walks two trees of every body and costs several times more.
    QueryFilter filter = filterFor(layerMask, triggers);
    const btVector3 mn = ToBt(min), mx = ToBt(max);
    impl_->staticTree.Overlap(mn, mx, [&](const ColliderBody* b) {
        if (b->mode == BodyMode::Static && filter.Accept(*b)) out.push_back(b->owner);
    });
    for (const ColliderBody* b : impl_->moving) {
        const btBroadphaseProxy* p = b->body->getBroadphaseHandle();
        if (p && StaticBvh::Touches(p->m_aabbMin, p->m_aabbMax, mn, mx) && filter.Accept(*b)) out.push_back(b->owner);
    }
}

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask layerMask,
                               QueryTriggerInteraction triggers) {
    return !OverlapSphere(center, radius, layerMask, triggers).empty();
}

}  // namespace ocels
