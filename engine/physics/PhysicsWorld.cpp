#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/PhysicsWorldImpl.h"

#include <algorithm>
#include <cstring>

namespace ocels {

using namespace detail;

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    auto* a = BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject));
    auto* b = BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject));
    if (!a || !b) return false;
    if (&a->owner->gameObject() == &b->owner->gameObject()) return false;
    if (!Layers::Collide(a->layer, b->layer)) return false;
    if (a->trigger || b->trigger) return a->mode != BodyMode::Static || b->mode != BodyMode::Static;
    return a->mode == BodyMode::Dynamic || b->mode == BodyMode::Dynamic;
}

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
    world.setGravity(ToBt(gravity));
    // Static colliders' bounds are updated when they move, not every step.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
}

PhysicsWorld::Impl::~Impl() {
    // Colliders normally leave before the world; any left behind lose their handle here.
    for (auto* b : std::vector<ColliderBody*>(bodies)) {
        world.removeRigidBody(b->body.get());
        b->owner->body_.reset();
    }
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) {}
PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
}

size_t PhysicsWorld::colliderCount() const { return impl_->bodies.size(); }
size_t PhysicsWorld::triggerContactCount() const { return impl_->contacts.size(); }

// ---- bodies ----

BodyMode PhysicsWorld::Impl::DesiredMode(const ColliderBody& b) const {
    if (b.rigidbody) {
        if (b.rigidbody->isKinematic() || b.shape->concave) return BodyMode::Kinematic;
        return BodyMode::Dynamic;
    }
    return b.mobile ? BodyMode::Kinematic : BodyMode::Static;
}

void PhysicsWorld::Impl::Insert(ColliderBody& b) {
    btRigidBody& body = *b.body;
    b.mode = DesiredMode(b);
    b.trigger = b.owner->isTrigger();
    b.layer = b.owner->gameObject().layer;
    int flags = 0;
    if (b.mode == BodyMode::Dynamic) {
        Rigidbody& rb = *b.rigidbody;
        float mass = std::max(rb.mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        b.shape->shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        body.updateInertiaTensor();
        body.setDamping(std::clamp(rb.drag() * Time::fixedDeltaTime(), 0.0f, 1.0f),
                        std::clamp(rb.angularDrag() * Time::fixedDeltaTime(), 0.0f, 1.0f));
        uint32_t c = rb.constraints();
        body.setLinearFactor(btVector3(c & FreezePositionX ? 0 : 1, c & FreezePositionY ? 0 : 1,
                                       c & FreezePositionZ ? 0 : 1));
        body.setAngularFactor(btVector3(c & FreezeRotationX ? 0 : 1, c & FreezeRotationY ? 0 : 1,
                                        c & FreezeRotationZ ? 0 : 1));
        body.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0);
    } else {
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        if (b.mode == BodyMode::Kinematic) {
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
            // Awake while it moves (SyncBody wakes it), asleep two seconds after it stops:
            // a still door costs the step nothing.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0);
        } else {
            flags |= btCollisionObject::CF_STATIC_OBJECT;
        }
    }
    if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    body.setCollisionFlags(flags);
    world.addRigidBody(&body, static_cast<int>(1u << (b.layer & 31)), -1);
    ++(b.mode == BodyMode::Static ? staticChanges : movingChanges);
    if (b.mode == BodyMode::Dynamic) ++dynamicBodies;
    if (b.trigger) ++triggerBodies;
    if (b.mode == BodyMode::Dynamic) {
        if (!b.rigidbody->useGravity()) body.setGravity(btVector3(0, 0, 0));
        body.activate(true);
    }
}

void PhysicsWorld::Impl::Extract(ColliderBody& b) {
    world.removeRigidBody(b.body.get());
    ++(b.mode == BodyMode::Static ? staticChanges : movingChanges);
    if (b.mode == BodyMode::Dynamic) --dynamicBodies;
    if (b.trigger) --triggerBodies;
}

void PhysicsWorld::Impl::ApplyMode(ColliderBody& b) {
    Extract(b);
    Insert(b);
}

void PhysicsWorld::Impl::BuildShape(ColliderBody& b) {
    glm::vec3 scale;
    btTransform pose = BodyPose(b, scale);
    b.scale = scale;
    b.shape = b.owner->MakeShape(scale);
    b.body->setCollisionShape(b.shape->shape.get());
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
}

void PhysicsWorld::Add(Collider& c) {
    if (c.body_ || impl_->unloading) return;
    auto owned = std::make_unique<ColliderBody>();
    ColliderBody& b = *owned;
    b.owner = &c;
    b.id = c.instanceId();
    // A collider beside a live body goes in as a moving one: the body takes it over just
    // below, and going in as static first would make the whole static tree be rebuilt for
    // nothing (each time a kinematic door's solid is switched back on, say).
    auto* own = c.gameObject().GetComponent<Rigidbody>();
    b.mobile = c.moved_ || (own && own->isActiveAndEnabled());
    Impl::Snapshot(b);
    glm::vec3 scale;
    btTransform pose = Impl::BodyPose(b, scale);
    b.scale = scale;
    b.shape = c.MakeShape(scale);
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.shape->shape.get(), btVector3(0, 0, 0));
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.index = impl_->bodies.size();
    impl_->bodies.push_back(&b);
    impl_->polledDirty = true;
    impl_->byId[b.id] = &b;
    c.body_ = std::move(owned);
    impl_->Insert(b);
    // A Rigidbody that is already up may take this collider as its shape.
    if (auto* rb = c.gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled()) RefreshBody(*rb);
}

void PhysicsWorld::Remove(Collider& c) {
    if (!c.body_) return;
    ColliderBody& b = *c.body_;
    if (!impl_->unloading) impl_->EndContacts(b);
    impl_->Extract(b);
    if (b.inStaticTree && b.mode != BodyMode::Static) ++impl_->staticChanges;  // the tree must let go of it
    size_t i = b.index;
    impl_->bodies[i] = impl_->bodies.back();
    impl_->bodies[i]->index = i;
    impl_->bodies.pop_back();
    impl_->polledDirty = true;
    impl_->byId.erase(b.id);
    Rigidbody* rb = b.rigidbody;
    if (rb) rb->shape_ = nullptr;
    c.body_.reset();
    // The Rigidbody looks for another collider on its object.
    if (rb && !impl_->unloading && rb->isActiveAndEnabled()) RefreshBody(*rb);
}

void PhysicsWorld::Rebuild(Collider& c) {
    if (!c.body_) return;
    ColliderBody& b = *c.body_;
    bool wasTrigger = b.trigger;
    impl_->Extract(b);
    impl_->BuildShape(b);
    impl_->Insert(b);
    // A trigger turned solid (or back) changes which contacts count.
    if (wasTrigger != b.trigger && !impl_->unloading) impl_->EndContacts(b);
    if (b.rigidbody) RefreshBody(*b.rigidbody);
}

void PhysicsWorld::PollingChanged() { impl_->polledDirty = true; }

void PhysicsWorld::RefreshBody(Rigidbody& rb) {
    auto& list = impl_->rigidbodies;
    bool up = rb.isActiveAndEnabled() && !impl_->unloading;
    auto it = std::find(list.begin(), list.end(), &rb);
    if (up && it == list.end()) list.push_back(&rb);
    if (!up && it != list.end()) list.erase(it);

    // The shape: the first live solid collider on the object, else the first live trigger.
    Collider* best = nullptr;
    if (up) {
        for (auto* c : rb.gameObject().GetComponents<Collider>()) {
            if (!c->live()) continue;
            if (!best || (best->isTrigger() && !c->isTrigger())) best = c;
            if (!best->isTrigger()) break;
        }
    }
    if (rb.shape_ && rb.shape_ != best && rb.shape_->body_) {
        ColliderBody& old = *rb.shape_->body_;
        old.rigidbody = nullptr;
        old.mobile = old.owner->moved_ = true;
        impl_->ApplyMode(old);
    }
    rb.shape_ = best;
    if (best) {
        ColliderBody& b = *best->body_;
        b.rigidbody = &rb;
        impl_->ApplyMode(b);
    }
}

// ---- poses ----

void PhysicsWorld::Impl::Snapshot(ColliderBody& b) {
    int n = 0;
    for (const Transform* x = &b.owner->transform(); x; x = x->parent()) {
        if (n == ColliderBody::kMaxChain) {
            b.chainLength = 0;
            b.cachedMatrix = b.owner->transform().localToWorld();
            return;
        }
        b.chain[n++] = {x, x->localPosition, x->localRotation, x->localScale};
    }
    b.chainLength = n;
}

namespace {
// Bitwise equality: a pose that was only copied compares equal, which is all that is asked
// (a -0 for a 0 counts as a change, a harmless extra sync), and it costs a few loads.
template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

bool PhysicsWorld::Impl::PoseChanged(const ColliderBody& b) {
    const Transform& t = b.owner->transform();
    if (b.chainLength == 0) return t.localToWorld() != b.cachedMatrix;
    const Transform* x = &t;
    for (int i = 0; i < b.chainLength; ++i, x = x->parent()) {
        const ColliderBody::PoseLink& l = b.chain[i];
        if (x != l.transform || !Same(x->localPosition, l.position) || !Same(x->localRotation, l.rotation) ||
            !Same(x->localScale, l.scale))
            return true;
    }
    return x != nullptr;  // put under a new parent
}

btTransform PhysicsWorld::Impl::BodyPose(const ColliderBody& b, glm::vec3& scale) {
    const Transform& t = b.owner->transform();
    glm::quat rot = glm::normalize(t.rotation());
    scale = t.lossyScale();
    glm::vec3 origin = t.position() + rot * (b.owner->center() * scale);
    return btTransform(ToBt(rot), ToBt(origin));
}

void PhysicsWorld::Impl::SyncBody(ColliderBody& b, float stepDt) {
    if (b.owner->gameObject().layer != b.layer) ApplyMode(b);
    if (!PoseChanged(b)) {
        if (b.mode == BodyMode::Kinematic && stepDt > 0) b.body->setLinearVelocity(btVector3(0, 0, 0));
        return;
    }
    Snapshot(b);
    glm::vec3 scale;
    btTransform pose = BodyPose(b, scale);
    btVector3 before = b.body->getWorldTransform().getOrigin();
    if (scale != b.scale) {
        Extract(b);
        BuildShape(b);
        Insert(b);
    }
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    if (b.mode == BodyMode::Static) {
        // Moved for the first time: from now on it counts as moving (triggers see it).
        b.mobile = b.owner->moved_ = true;
        ApplyMode(b);
        // The static tree may keep it until its next rebuild (first-hit rays skip what is
        // no longer static): no rebuild of the whole level when one door starts to move.
        --staticChanges;
    } else if (b.mode == BodyMode::Kinematic) {
        b.body->activate(true);
        // Dynamic bodies it pushes see how fast it went.
        if (stepDt > 0) b.body->setLinearVelocity((pose.getOrigin() - before) / stepDt);
    } else if (b.mode == BodyMode::Dynamic) {
        b.body->activate(true);
    }
    world.updateSingleAabb(b.body.get());
}

void PhysicsWorld::Impl::SyncAll(float stepDt) {
    // Only the bodies that are not marked static, listed again after a change: the level's
    // walls are most of the bodies, and walking past them was most of the sync.
    if (polledDirty) {
        polledDirty = false;
        polled.clear();
        for (auto* b : bodies)
            if (!b->owner->isStatic_) polled.push_back(b);
    }
    // Index loop: a rebuilt body stays at its index.
    for (size_t i = 0; i < polled.size(); ++i) SyncBody(*polled[i], stepDt);
}

void PhysicsWorld::Impl::EnsureSynced() {
    // The fixed steps run before Update: the first query of a frame syncs again, so that
    // what moved in Update is where queries from tasks and LateUpdate look for it.
    if (querySyncFrame != Time::frameCount()) {
        SyncAll(0);
        querySyncFrame = Time::frameCount();
    }
    // The level's geometry changes rarely (loading, a door that starts to move): only then
    // is the tree rebuilt. Bullet's own broadphase tree, which bodies added one by one
    // leave lopsided, is rebuilt only after a load's worth of changes: a full rebuild
    // costs milliseconds, a visible hitch when a door starts to move; its own
    // incremental rebalancing copes with a few.
    if (staticChanges > 0) {
        if (staticChanges >= 64) broadphase.optimize();
        std::vector<ColliderBody*> statics;
        for (auto* b : bodies)
            if ((b->inStaticTree = b->mode == BodyMode::Static)) statics.push_back(b);
        staticTree.Build(statics);
        staticChanges = 0;
    }
    if (movingChanges > 0) {
        moving.clear();
        for (auto* b : bodies)
            if (b->mode != BodyMode::Static) moving.push_back(b);
        movingChanges = 0;
    }
}

void PhysicsWorld::SyncTransforms() { impl_->SyncAll(0); }

void PhysicsWorld::SyncCollider(Collider& c) {
    if (c.body_) impl_->SyncBody(*c.body_, 0);
}

void PhysicsWorld::Impl::WriteBack() {
    if (dynamicBodies == 0) return;
    for (auto* b : bodies) {
        if (b->mode != BodyMode::Dynamic || !b->body->isActive()) continue;
        const btTransform& tr = b->body->getWorldTransform();
        glm::quat rot = ToGlm(tr.getRotation());
        glm::vec3 pos = ToGlm(tr.getOrigin()) - rot * (b->owner->center() * b->scale);
        Transform& t = b->owner->transform();
        t.SetPosition(pos);
        t.SetRotation(rot);
        Snapshot(*b);
    }
}

void PhysicsWorld::FixedStep(Scene&, float dt) {
    Impl& w = *impl_;
    // Index loop: setting a pose does not change the list.
    for (size_t i = 0; i < w.rigidbodies.size(); ++i) {
        Rigidbody* rb = w.rigidbodies[i];
        if (rb->hasMoveTarget_) rb->transform().SetPosition(rb->moveTarget_);
        if (rb->hasRotateTarget_) rb->transform().SetRotation(rb->rotateTarget_);
        rb->hasMoveTarget_ = rb->hasRotateTarget_ = false;
    }
    w.SyncAll(dt);
    // With nothing simulated and no trigger the step would find nothing (the pair filter
    // lets no other pair through), so there is none.
    if (w.dynamicBodies == 0 && w.triggerBodies == 0 && w.contacts.empty()) return;
    // One step of exactly dt: the engine already runs a fixed-step loop. With nothing
    // simulated, only the contacts are looked for (triggers).
    if (w.dynamicBodies == 0) w.world.DetectContacts(dt);
    else w.world.stepSimulation(dt, 0);
    w.WriteBack();
    w.UpdateTriggers();
}

void PhysicsWorld::OnUnload(Scene&) {
    // Objects are torn down next: no more trigger reports into half-destroyed scenes.
    impl_->unloading = true;
    impl_->contacts.clear();
}

// ---- triggers ----

void PhysicsWorld::Impl::DeliverPair(Collider& a, Collider& b, bool enter) {
    ++dispatching;
    Deliver(a, b, enter);
    Deliver(b, a, enter);
    --dispatching;
    // Exits raised by the hooks above (a collider switched off) go out once both sides
    // have heard this report, so nobody hears an exit before its enter.
    while (dispatching == 0 && !deferredExits.empty()) {
        TriggerContact c = deferredExits.front();
        deferredExits.erase(deferredExits.begin());
        DeliverPair(*c.a, *c.b, false);
    }
}

void PhysicsWorld::Impl::Deliver(Collider& self, Collider& other, bool enter) {
    auto send = [&](GameObject& go) {
        auto& comps = go.components();
        // Index loop: a hook may add components.
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i].get();
            if (c->destroyed()) continue;
            if (enter) c->OnTriggerEnter(other);
            else c->OnTriggerExit(other);
        }
    };
    GameObject& go = self.gameObject();
    send(go);
    // The body's object hears about contacts of its child colliders too.
    if (auto* rb = self.attachedRigidbody(); rb && &rb->gameObject() != &go) send(rb->gameObject());
}

void PhysicsWorld::Impl::UpdateTriggers() {
    for (auto& [key, c] : contacts) c.seen = false;
    std::vector<std::pair<uint64_t, uint64_t>> entered;
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        ColliderBody* a = BodyOf(m->getBody0());
        ColliderBody* b = BodyOf(m->getBody1());
        if (!a || !b || !(a->trigger || b->trigger)) continue;
        bool touching = false;
        for (int k = 0; k < m->getNumContacts() && !touching; ++k) touching = m->getContactPoint(k).getDistance() <= 0;
        if (!touching) continue;
        if (a->id > b->id) std::swap(a, b);
        auto key = std::make_pair(a->id, b->id);
        auto it = contacts.find(key);
        if (it != contacts.end()) it->second.seen = true;
        else entered.push_back(key);
    }
    std::vector<TriggerContact> exited;
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (it->second.seen) {
            ++it;
        } else {
            exited.push_back(it->second);
            it = contacts.erase(it);
        }
    }
    // Colliders stay allocated until the end of the frame, so these pointers hold while
    // hooks run; a hook that disables a collider ends its contacts itself (EndContacts).
    for (auto& c : exited) DeliverPair(*c.a, *c.b, false);
    for (auto& key : entered) {
        auto ia = byId.find(key.first), ib = byId.find(key.second);
        if (ia == byId.end() || ib == byId.end() || contacts.count(key)) continue;  // gone meanwhile
        Collider* ca = ia->second->owner;
        Collider* cb = ib->second->owner;
        contacts[key] = TriggerContact{ca, cb, true};
        DeliverPair(*ca, *cb, true);
    }
}

void PhysicsWorld::Impl::EndContacts(ColliderBody& b) {
    std::vector<TriggerContact> ended;
    for (auto it = contacts.begin(); it != contacts.end();) {
        if (it->first.first == b.id || it->first.second == b.id) {
            ended.push_back(it->second);
            it = contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& c : ended) {
        if (dispatching) deferredExits.push_back(c);
        else DeliverPair(*c.a, *c.b, false);
    }
}

}  // namespace ocels
