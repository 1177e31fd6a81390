#pragma once
// Engine-private: built navigation meshes kept on disk under a hash of the geometry and
// settings they came from, so that loading the same level again skips the build.
#include "engine/nav/NavMeshTypes.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace ocels::detail {

// A hash of everything a build depends on: the triangles, the settings and the mesh format.
uint64_t NavMeshKey(const NavMeshSource& source, const NavMeshBuildSettings& settings);

struct CachedNavMesh {
    std::vector<unsigned char> data;  // Detour's tile data, as the builder made it
    int polygons = 0;
    int vertices = 0;
};

// False when there is no entry for the key, or it is damaged (checked against its own hash).
bool ReadCachedNavMesh(const std::filesystem::path& folder, uint64_t key, CachedNavMesh& out);
// Stores an entry; a failure is logged and otherwise ignored (the next load builds again).
void WriteCachedNavMesh(const std::filesystem::path& folder, uint64_t key, const CachedNavMesh& mesh);

}  // namespace ocels::detail
