#pragma once
// A sphere around `center`; the largest axis of the object's scale scales the radius.
#include "engine/physics/Collider.h"

namespace ocels {

class SphereCollider : public Collider {
    OCELS_COMPONENT(SphereCollider)
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const glm::vec3& center = glm::vec3(0.0f));

    float radius() const { return radius_; }
    void SetRadius(float radius);

    std::unique_ptr<detail::ShapeHandle> MakeShape(const glm::vec3& scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace ocels
