#include "engine/physics/SphereCollider.h"

#include "engine/physics/detail/BulletBody.h"

#include <algorithm>

namespace ocels {

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : radius_(radius) { SetCenter(center); }

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHandle> SphereCollider::MakeShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    float r = std::max(radius_ * std::max({s.x, s.y, s.z}), 0.0005f);
    auto h = std::make_unique<detail::ShapeHandle>();
    h->shape = std::make_unique<btSphereShape>(r);
    return h;
}

}  // namespace ocels
