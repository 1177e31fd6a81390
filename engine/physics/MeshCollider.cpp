#include "engine/physics/MeshCollider.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/BulletBody.h"

namespace ocels {

MeshCollider::MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    SetMesh(std::move(vertices), std::move(indices));
}

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
    vertices_ = std::move(vertices);
    indices_.clear();
    indices_.reserve(indices.size());
    size_t dropped = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices_.size() || b >= vertices_.size() || c >= vertices_.size()) {
            ++dropped;
            continue;
        }
        indices_.insert(indices_.end(), {a, b, c});
    }
    if (dropped || indices.size() % 3)
        Log::Warn("MeshCollider: dropped " + std::to_string(dropped) + " triangle(s) with bad indices");
    ShapeChanged();
}

std::unique_ptr<detail::ShapeHandle> MeshCollider::MakeShape(const glm::vec3& scale) const {
    auto h = std::make_unique<detail::ShapeHandle>();
    h->concave = true;
    if (indices_.empty()) {
        // Nothing to collide with, but the collider stays a valid body.
        h->shape = std::make_unique<btEmptyShape>();
        return h;
    }
    // The scale is baked into our copy of the vertices; the BVH is built once.
    h->meshVertices.reserve(vertices_.size());
    for (auto& v : vertices_) h->meshVertices.push_back(detail::ToBt(v * scale));
    h->meshIndices.assign(indices_.begin(), indices_.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(h->meshIndices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(h->meshIndices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(h->meshVertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(h->meshVertices.data());
    part.m_vertexStride = sizeof(btVector3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    h->meshArray = std::make_unique<btTriangleIndexVertexArray>();
    h->meshArray->addIndexedMesh(part, PHY_INTEGER);
    h->shape = std::make_unique<btBvhTriangleMeshShape>(h->meshArray.get(), true);
    return h;
}

}  // namespace ocels
