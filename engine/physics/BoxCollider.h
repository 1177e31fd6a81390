#pragma once
// A box of full size `size` around `center`, in the object's local space.
#include "engine/physics/Collider.h"

namespace ocels {

class BoxCollider : public Collider {
    OCELS_COMPONENT(BoxCollider)
public:
    BoxCollider() = default;
    explicit BoxCollider(const glm::vec3& size, const glm::vec3& center = glm::vec3(0.0f));

    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& size);

    std::unique_ptr<detail::ShapeHandle> MakeShape(const glm::vec3& scale) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace ocels
