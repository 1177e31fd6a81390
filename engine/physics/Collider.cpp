#include "engine/physics/Collider.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletBody.h"

namespace ocels {

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (body_) scene().System<PhysicsWorld>().Rebuild(*this);
}

void Collider::SetStatic(bool isStatic) {
    if (isStatic_ == isStatic) return;
    isStatic_ = isStatic;
    if (body_)
        if (auto* w = scene().FindSystem<PhysicsWorld>()) w->PollingChanged();
}

void Collider::SetCenter(const glm::vec3& center) {
    center_ = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (body_) scene().System<PhysicsWorld>().Rebuild(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const {
    if (!body_) return {};
    btVector3 mn, mx;
    body_->shape->shape->getAabb(body_->body->getWorldTransform(), mn, mx);
    return {detail::ToGlm(mn), detail::ToGlm(mx)};
}

void Collider::OnEnable() { scene().System<PhysicsWorld>().Add(*this); }

void Collider::OnDisable() {
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

void Collider::OnDestroy() {
    if (auto* w = scene().FindSystem<PhysicsWorld>()) w->Remove(*this);
}

}  // namespace ocels
