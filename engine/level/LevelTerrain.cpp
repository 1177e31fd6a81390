#include "engine/level/LevelTerrain.h"

#include <algorithm>
#include <cmath>

namespace ocels {

float LevelTerrain::HeightAt(float x, float z) const {
    if (columns < 2 || rows < 2) return heights.empty() ? 0.0f : heights.front();
    const float fx = std::clamp((x - x0) / CellX(), 0.0f, float(columns - 1));
    const float fz = std::clamp((z - z0) / CellZ(), 0.0f, float(rows - 1));
    const int c = std::min(int(fx), columns - 2), r = std::min(int(fz), rows - 2);
    const float u = fx - float(c), v = fz - float(r);
    const float h00 = At(c, r), h10 = At(c + 1, r), h01 = At(c, r + 1), h11 = At(c + 1, r + 1);
    // The cell's diagonal runs from its south-west to its north-east corner.
    if (u >= v) return h00 + (h10 - h00) * u + (h11 - h10) * v;
    return h00 + (h01 - h00) * v + (h11 - h01) * u;
}

glm::vec2 LevelTerrain::RangeOver(float ax, float az, float bx, float bz) const {
    float lo = HeightAt(ax, az), hi = lo;
    for (float h : {HeightAt(bx, az), HeightAt(ax, bz), HeightAt(bx, bz)}) {
        lo = std::min(lo, h);
        hi = std::max(hi, h);
    }
    if (columns < 2 || rows < 2) return {lo, hi};
    const int c0 = std::max(0, int(std::ceil((std::min(ax, bx) - x0) / CellX())));
    const int c1 = std::min(columns - 1, int(std::floor((std::max(ax, bx) - x0) / CellX())));
    const int r0 = std::max(0, int(std::ceil((std::min(az, bz) - z0) / CellZ())));
    const int r1 = std::min(rows - 1, int(std::floor((std::max(az, bz) - z0) / CellZ())));
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            lo = std::min(lo, At(c, r));
            hi = std::max(hi, At(c, r));
        }
    return {lo, hi};
}

void LevelTerrain::Triangles(std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) const {
    const auto base = uint32_t(vertices.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) vertices.push_back(Point(c, r));
    auto index = [&](int c, int r) { return base + uint32_t(r * columns + c); };
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const uint32_t sw = index(c, r), se = index(c + 1, r), nw = index(c, r + 1), ne = index(c + 1, r + 1);
            // cross(b - a, c - a) points up for (sw, ne, se) and (sw, nw, ne).
            indices.insert(indices.end(), {sw, ne, se, sw, nw, ne});
        }
}

}  // namespace ocels
