#pragma once
// Open ground drawn as square chunks of a height grid, so a view draws only the ground in
// front of it and the ground beyond the fog is skipped a chunk at a time.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace ocels {

class TerrainMesh {
public:
    // `points` is the grid, row by row (`columns` points each); each chunk covers
    // `chunkCells` cells a side. Texture coordinates are world metres over x and z.
    static std::vector<std::shared_ptr<Mesh>> Chunks(const std::vector<glm::vec3>& points, int columns, int rows,
                                                     int chunkCells = 16);
};

}  // namespace ocels
