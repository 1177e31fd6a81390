#pragma once
// A static triangle mesh (level geometry) in the object's local space. Both faces of a
// triangle block rays. It cannot be the shape of a dynamic Rigidbody.
#include "engine/physics/Collider.h"

#include <cstdint>
#include <vector>

namespace ocels {

class MeshCollider : public Collider {
    OCELS_COMPONENT(MeshCollider)
public:
    MeshCollider() = default;
    MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);

    // Replaces the mesh: three indices per triangle. Out-of-range indices are dropped (and logged).
    void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }

    std::unique_ptr<detail::ShapeHandle> MakeShape(const glm::vec3& scale) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<uint32_t> indices_;
};

}  // namespace ocels
