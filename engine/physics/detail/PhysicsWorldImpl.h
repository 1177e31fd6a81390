#pragma once
// Engine-private: the Bullet world behind PhysicsWorld, shared by its source files.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletBody.h"
#include "engine/physics/detail/StaticBvh.h"

#include <limits>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ocels {

namespace detail {

inline ColliderBody* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<ColliderBody*>(o->getUserPointer()) : nullptr;
}

// Decides which pairs the broadphase keeps: layers that collide, and only pairs that
// need work (a trigger with something moving, or a simulated body).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

// The dynamics world, with a step for when nothing is simulated: only the contacts
// (for triggers) and the sleep of what stopped moving, without gravity, islands, the
// solver or integration, which would find nothing to do.
class StepWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void DetectContacts(btScalar dt) {
        performDiscreteCollisionDetection();
        updateActivationState(dt);
    }
};

// A trigger contact held between steps.
struct TriggerContact {
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool seen = false;
};

}  // namespace detail

struct PhysicsWorld::Impl {
    explicit Impl(Scene& s);
    ~Impl();

    // Bullet's default pools hold 4096 contact manifolds and 4096 pair algorithms, 4.4 MB
    // written through at start, where a level has a few dozen simulated bodies at most;
    // past the pools Bullet takes from the heap.
    static btDefaultCollisionConstructionInfo PoolSizes() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 128;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    Scene& scene;
    btDefaultCollisionConfiguration config{PoolSizes()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    detail::StepWorld world{&dispatcher, &broadphase, &solver, &config};
    detail::PairFilter filter;
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<detail::ColliderBody*> bodies;
    std::unordered_map<uint64_t, detail::ColliderBody*> byId;
    std::vector<Rigidbody*> rigidbodies;
    std::map<std::pair<uint64_t, uint64_t>, detail::TriggerContact> contacts;
    uint64_t querySyncFrame = std::numeric_limits<uint64_t>::max();
    // Bodies added or removed since the query lists were last made: level geometry
    // (the tree) and the rest.
    size_t staticChanges = 0, movingChanges = 0;
    // Bodies in the world that are simulated, and that are triggers.
    int dynamicBodies = 0, triggerBodies = 0;
    detail::StaticBvh staticTree;                 // level geometry, for first-hit rays
    std::vector<detail::ColliderBody*> moving;    // everything else, tested one by one
    std::vector<detail::ColliderBody*> polled;    // bodies whose pose is checked each sync
    bool polledDirty = false;
    bool unloading = false;
    int dispatching = 0;  // depth of trigger hooks running
    std::vector<detail::TriggerContact> deferredExits;

    // Body set-up.
    detail::BodyMode DesiredMode(const detail::ColliderBody& b) const;
    void Insert(detail::ColliderBody& b);
    void Extract(detail::ColliderBody& b);
    void ApplyMode(detail::ColliderBody& b);
    void BuildShape(detail::ColliderBody& b);

    // Poses.
    static void Snapshot(detail::ColliderBody& b);
    static bool PoseChanged(const detail::ColliderBody& b);
    static btTransform BodyPose(const detail::ColliderBody& b, glm::vec3& scale);
    void SyncBody(detail::ColliderBody& b, float stepDt);
    void SyncAll(float stepDt);
    void EnsureSynced();
    void WriteBack();

    // Triggers.
    void UpdateTriggers();
    void EndContacts(detail::ColliderBody& b);
    void DeliverPair(Collider& a, Collider& b, bool enter);
    static void Deliver(Collider& self, Collider& other, bool enter);
};

}  // namespace ocels
