#pragma once
// The GPU copies of meshes: one vertex array per mesh, uploaded on first use and again
// when the mesh's revision changes, freed some frames after the mesh itself is gone.
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace ocels {

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
    bool hasColors = false;
    Mesh::Bounds bounds;
};

class GpuMeshes {
public:
    GpuMeshes() = default;
    ~GpuMeshes();
    GpuMeshes(const GpuMeshes&) = delete;
    GpuMeshes& operator=(const GpuMeshes&) = delete;

    // The uploaded mesh, or null for an empty or broken one.
    const GpuMesh* Get(const std::shared_ptr<Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void Sweep();
    size_t count() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        uint64_t revision = 0;
        GpuMesh gpu;
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);
    std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace ocels
