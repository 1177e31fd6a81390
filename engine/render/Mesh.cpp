#include "engine/render/Mesh.h"

#include <algorithm>

namespace ocels {

void Mesh::RecalculateNormals() {
    normals.assign(positions.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        // The cross product's length is twice the triangle's area: big faces weigh more.
        glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (auto& n : normals) {
        float len = glm::length(n);
        n = len > 1e-12f ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
    }
    MarkChanged();
}

Mesh::Bounds Mesh::bounds() const {
    if (positions.empty()) return {};
    glm::vec3 lo = positions.front(), hi = positions.front();
    for (const auto& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

void Mesh::Append(const Mesh& other, const glm::mat4& transform) {
    const auto base = static_cast<uint32_t>(positions.size());
    // Normals go through the inverse transpose so non-uniform scale keeps them upright.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // An optional array is kept when either side has it; the side without gets fillers.
    const size_t before = positions.size();
    const bool wantNormals = !normals.empty() || !other.normals.empty();
    const bool wantUvs = !uvs.empty() || !other.uvs.empty();
    const bool wantColors = !colors.empty() || !other.colors.empty();
    if (wantNormals && normals.empty()) normals.assign(before, glm::vec3(0, 1, 0));
    if (wantUvs && uvs.empty()) uvs.assign(before, glm::vec2(0.0f));
    if (wantColors && colors.empty()) colors.assign(before, glm::vec4(1.0f));

    for (size_t i = 0; i < other.positions.size(); ++i) {
        positions.push_back(glm::vec3(transform * glm::vec4(other.positions[i], 1.0f)));
        if (wantNormals) {
            glm::vec3 n = i < other.normals.size() ? normalMatrix * other.normals[i] : glm::vec3(0, 1, 0);
            float len = glm::length(n);
            normals.push_back(len > 1e-12f ? n / len : glm::vec3(0, 1, 0));
        }
        if (wantUvs) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : glm::vec2(0.0f));
        if (wantColors) colors.push_back(i < other.colors.size() ? other.colors[i] : glm::vec4(1.0f));
    }
    // A mirroring transform turns triangles inside out; swap two corners to keep the front.
    const bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(base + other.indices[i]);
        indices.push_back(base + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(base + other.indices[i + (mirrored ? 1 : 2)]);
    }
    MarkChanged();
}

bool Mesh::IsValid() const {
    const size_t n = positions.size();
    if (!normals.empty() && normals.size() != n) return false;
    if (!uvs.empty() && uvs.size() != n) return false;
    if (!colors.empty() && colors.size() != n) return false;
    if (indices.size() % 3 != 0) return false;
    return std::all_of(indices.begin(), indices.end(), [n](uint32_t i) { return i < n; });
}

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    MarkChanged();
}

}  // namespace ocels
