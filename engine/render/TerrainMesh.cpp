#include "engine/render/TerrainMesh.h"

#include <algorithm>

namespace ocels {

std::vector<std::shared_ptr<Mesh>> TerrainMesh::Chunks(const std::vector<glm::vec3>& points, int columns, int rows,
                                                       int chunkCells) {
    std::vector<std::shared_ptr<Mesh>> out;
    if (columns < 2 || rows < 2 || points.size() < size_t(columns) * size_t(rows)) return out;
    chunkCells = std::max(1, chunkCells);
    auto at = [&](int c, int r) {
        return points[size_t(std::clamp(r, 0, rows - 1)) * size_t(columns) + size_t(std::clamp(c, 0, columns - 1))];
    };
    // Smooth normals from the neighbours, so chunk edges shade alike on both sides.
    auto normal = [&](int c, int r) {
        const glm::vec3 dx = at(c + 1, r) - at(c - 1, r), dz = at(c, r + 1) - at(c, r - 1);
        const glm::vec3 n = glm::cross(dz, dx);
        return glm::length(n) > 1e-8f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    };
    for (int r0 = 0; r0 < rows - 1; r0 += chunkCells)
        for (int c0 = 0; c0 < columns - 1; c0 += chunkCells) {
            const int r1 = std::min(rows - 1, r0 + chunkCells), c1 = std::min(columns - 1, c0 + chunkCells);
            auto m = std::make_shared<Mesh>();
            m->name = "Terrain";
            const int w = c1 - c0 + 1;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    const glm::vec3 p = at(c, r);
                    m->positions.push_back(p);
                    m->normals.push_back(normal(c, r));
                    m->uvs.push_back({p.x, p.z});
                }
            for (int r = 0; r < r1 - r0; ++r)
                for (int c = 0; c < c1 - c0; ++c) {
                    const auto sw = uint32_t(r * w + c), se = sw + 1, nw = sw + uint32_t(w), ne = nw + 1;
                    // The same diagonal as the ground's collider, facing up.
                    m->indices.insert(m->indices.end(), {sw, ne, se, sw, nw, ne});
                }
            m->MarkChanged();
            out.push_back(std::move(m));
        }
    return out;
}

}  // namespace ocels
