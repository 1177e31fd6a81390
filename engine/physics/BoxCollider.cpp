#include "engine/physics/BoxCollider.h"

#include "engine/physics/detail/BulletBody.h"

#include <algorithm>

namespace ocels {

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : size_(size) { SetCenter(center); }

void BoxCollider::SetSize(const glm::vec3& size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHandle> BoxCollider::MakeShape(const glm::vec3& scale) const {
    // Flat boxes (a floor given zero thickness) still need some volume for contacts.
    glm::vec3 half = glm::max(glm::abs(size_ * scale) * 0.5f, glm::vec3(0.0005f));
    auto h = std::make_unique<detail::ShapeHandle>();
    auto box = std::make_unique<btBoxShape>(detail::ToBt(half));
    // A small margin keeps corners sharp; Bullet rounds boxes by their margin.
    box->setMargin(std::min(0.01f, std::min({half.x, half.y, half.z}) * 0.5f));
    h->shape = std::move(box);
    return h;
}

}  // namespace ocels
