#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletBody.h"

namespace ocels {

using detail::ToBt;
using detail::ToGlm;

namespace {
// The simulated Bullet body behind a Rigidbody, when it is dynamic.
btRigidBody* dynamicBody(const Collider* shape) {
    if (!shape || !shape->body()) return nullptr;
    auto* b = shape->body();
    return b->mode == detail::BodyMode::Dynamic ? b->body.get() : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { scene().System<PhysicsWorld>().RefreshBody(*this); }

void Rigidbody::OnDisable() {
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->RefreshBody(*this);
}

void Rigidbody::Apply() {
    if (!isActiveAndEnabled()) return;
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->RefreshBody(*this);
}

void Rigidbody::SetMass(float mass) {
    mass_ = mass > 0 ? mass : 1e-4f;
    Apply();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    Apply();
}

void Rigidbody::SetUseGravity(bool on) {
    if (useGravity_ == on) return;
    useGravity_ = on;
    Apply();
}

void Rigidbody::SetDrag(float drag) {
    drag_ = drag < 0 ? 0 : drag;
    Apply();
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    Apply();
}

void Rigidbody::SetConstraints(uint32_t constraints) {
    constraints_ = constraints;
    Apply();
}

glm::vec3 Rigidbody::velocity() const {
    auto* b = dynamicBody(shape_);
    return b ? ToGlm(b->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (auto* b = dynamicBody(shape_)) {
        b->setLinearVelocity(ToBt(v));
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    auto* b = dynamicBody(shape_);
    return b ? ToGlm(b->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (auto* b = dynamicBody(shape_)) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    auto* b = dynamicBody(shape_);
    if (!b) return;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyCentralForce(ToBt(force)); break;
        case ForceMode::Acceleration: b->applyCentralForce(ToBt(force * mass_)); break;
        case ForceMode::Impulse: b->applyCentralImpulse(ToBt(force)); break;
        case ForceMode::VelocityChange: b->applyCentralImpulse(ToBt(force * mass_)); break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    auto* b = dynamicBody(shape_);
    if (!b) return;
    b->activate(true);
    switch (mode) {
        case ForceMode::Force: b->applyTorque(ToBt(torque)); break;
        case ForceMode::Impulse: b->applyTorqueImpulse(ToBt(torque)); break;
        // Mass-free modes go through the inertia the body has.
        case ForceMode::Acceleration: b->applyTorque(b->getInvInertiaTensorWorld().inverse() * ToBt(torque)); break;
        case ForceMode::VelocityChange:
            b->applyTorqueImpulse(b->getInvInertiaTensorWorld().inverse() * ToBt(torque));
            break;
    }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::SetPosition(const glm::vec3& p) {
    transform().SetPosition(p);
    hasMoveTarget_ = false;
    if (shape_) scene().System<PhysicsWorld>().SyncCollider(*shape_);
}

void Rigidbody::SetRotation(const glm::quat& q) {
    transform().SetRotation(q);
    hasRotateTarget_ = false;
    if (shape_) scene().System<PhysicsWorld>().SyncCollider(*shape_);
}

void Rigidbody::MovePosition(const glm::vec3& p) {
    moveTarget_ = p;
    hasMoveTarget_ = true;
}

void Rigidbody::MoveRotation(const glm::quat& q) {
    rotateTarget_ = q;
    hasRotateTarget_ = true;
}

bool Rigidbody::IsSleeping() const {
    auto* b = dynamicBody(shape_);
    return b && !b->isActive();
}

void Rigidbody::WakeUp() {
    if (auto* b = dynamicBody(shape_)) b->activate(true);
}

}  // namespace ocels
