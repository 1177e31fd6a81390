#include "engine/nav/NavMeshTypes.h"

#include <glm/gtc/quaternion.hpp>

namespace ocels {

float NavMeshPath::Length() const {
    float len = 0;
    for (size_t i = 1; i < corners.size(); ++i) len += glm::distance(corners[i - 1], corners[i]);
    return len;
}

void NavMeshSource::AddTriangles(const std::vector<glm::vec3>& verts, const std::vector<uint32_t>& idx,
                                 const glm::mat4& toWorld) {
    auto base = static_cast<uint32_t>(vertices.size());
    for (auto& v : verts) vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    // A mirroring transform turns faces inside out; keep them facing the way they did.
    bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= verts.size() || idx[i + 1] >= verts.size() || idx[i + 2] >= verts.size()) continue;
        indices.push_back(base + idx[i]);
        indices.push_back(base + (mirrored ? idx[i + 2] : idx[i + 1]));
        indices.push_back(base + (mirrored ? idx[i + 1] : idx[i + 2]));
    }
}

void NavMeshSource::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation) {
    glm::mat3 r = glm::mat3_cast(rotation);
    AddBox(center, size, r[0], r[1], r[2]);
}

void NavMeshSource::AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& axisX,
                           const glm::vec3& axisY, const glm::vec3& axisZ) {
    glm::vec3 ax[3] = {axisX * size.x * 0.5f, axisY * size.y * 0.5f, axisZ * size.z * 0.5f};
    // Left-handed axes would turn every face inward.
    bool mirrored = glm::dot(glm::cross(axisX, axisY), axisZ) < 0;
    auto base = static_cast<uint32_t>(vertices.size());
    for (int face = 0; face < 6; ++face) {
        int i = face / 2;
        float s = face % 2 ? -1.0f : 1.0f;
        // u x v points out of the face, so the quad winds counter-clockwise seen from outside.
        glm::vec3 n = ax[i] * s, u = ax[(i + 1) % 3], v = ax[(i + 2) % 3];
        if ((s < 0) != mirrored) std::swap(u, v);
        glm::vec3 c = center + n;
        uint32_t k = base + static_cast<uint32_t>(face * 4);
        vertices.insert(vertices.end(), {c - u - v, c + u - v, c + u + v, c - u + v});
        indices.insert(indices.end(), {k, k + 1, k + 2, k, k + 2, k + 3});
    }
}

}  // namespace ocels
