#pragma once
// The GPU copies of meshes: one vertex array per mesh, uploaded on first use and again
// when the mesh's revision changes, freed some frames after the mesh itself is gone.
#include "engine/render/Mesh.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ocels {

class VisibilityCells;

// A run of a mesh's triangles that lie in one visibility cell (-1: in none), with a
// bounding sphere in the mesh's own space.
struct GpuMeshPiece {
    int firstIndex = 0, indexCount = 0;
    int cell = -1;
    glm::vec3 center{0.0f};
    float radius = 0.0f;
};

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    bool hasColors = false;
    Mesh::Bounds bounds;
    // Set for a mesh split by cells: its triangles ordered piece by piece.
    std::vector<GpuMeshPiece> pieces;
};

class GpuMeshes {
public:
    GpuMeshes() = default;
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    // The uploaded mesh, or null for an empty or broken one. With `cells`, its triangles
    // are grouped by the cell each faces into (pieces), so a view can draw only the
    // rooms it sees; the grouping is made again when the cells change.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh, const VisibilityCells* cells = nullptr);
    // Frees the copies of meshes that no longer exist.
    void Sweep();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        uint64_t revision = 0;
        uint64_t cellsRevision = 0;
        GpuMesh gpu;
    };
    static void Upload(const Mesh& mesh, const VisibilityCells* cells, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace ocels
