#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/detail/BulletBody.h"

#include <algorithm>

namespace ocels {

CapsuleCollider::CapsuleCollider(float radius, float height, const glm::vec3& center)
    : radius_(radius), height_(height) {
    SetCenter(center);
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHandle> CapsuleCollider::MakeShape(const glm::vec3& scale) const {
    glm::vec3 s = glm::abs(scale);
    float r = std::max(radius_ * std::max(s.x, s.z), 0.0005f);
    float total = height_ * s.y;
    auto h = std::make_unique<detail::ShapeHandle>();
    // Bullet's capsule takes the distance between the two cap centres.
    h->shape = std::make_unique<btCapsuleShape>(r, std::max(total - 2.0f * r, 0.0f));
    return h;
}

}  // namespace ocels
