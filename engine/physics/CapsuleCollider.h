#pragma once
// An upright capsule (along the object's local y) of total height `height` (caps
// included) around `center`. A height below twice the radius gives a sphere.
#include "engine/physics/Collider.h"

namespace ocels {

class CapsuleCollider : public Collider {
    OCELS_COMPONENT(CapsuleCollider)
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, const glm::vec3& center = glm::vec3(0.0f));

    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

    std::unique_ptr<detail::ShapeHandle> MakeShape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace ocels
