#pragma once
// Open ground as a height field: a grid of heights over a rectangle, each cell cut into two
// triangles along the same diagonal, so the height read here is the height the collider,
// the navigation mesh and the drawn ground all have.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ocels {

struct LevelTerrain {
    float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    int columns = 0;             // grid points west to east
    int rows = 0;                // grid points south to north
    std::vector<float> heights;  // world heights, row by row from the south, each from the west
    std::string material;
    std::string image;           // the grey-scale picture it came from, if any
    float base = 0.0f, scale = 1.0f;
    int line = 0;                // of the terrain statement
    std::string file;

    bool Covers(float x, float z) const { return x >= x0 && x <= x1 && z >= z0 && z <= z1; }
    float CellX() const { return (x1 - x0) / float(columns - 1); }
    float CellZ() const { return (z1 - z0) / float(rows - 1); }
    float At(int column, int row) const { return heights[size_t(row) * size_t(columns) + size_t(column)]; }
    glm::vec3 Point(int column, int row) const {
        return {x0 + CellX() * float(column), At(column, row), z0 + CellZ() * float(row)};
    }
    // The ground's height at (x, z), clamped to the grid's edge outside it.
    float HeightAt(float x, float z) const;
    // The lowest and highest ground over a rectangle (grid points inside it and its corners).
    glm::vec2 RangeOver(float ax, float az, float bx, float bz) const;

    // The ground as triangles wound counter-clockwise seen from above (their normals point
    // up), for the collider and the navigation mesh.
    void Triangles(std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) const;
};

}  // namespace ocels
