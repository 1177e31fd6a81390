#pragma once
// Engine-private: the Detour mesh and query behind NavMesh. Only engine/nav includes this.
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/glm.hpp>

#include <vector>

namespace ocels {

struct NavMesh::Impl {
    Impl();
    ~Impl();
    void Reset();

    // Nearest polygon to `p` within the half extents; 0 when none.
    dtPolyRef Nearest(const glm::vec3& p, const glm::vec3& extents, glm::vec3& onMesh) const;
    // A path between two points already on polygons.
    void PathBetween(dtPolyRef startRef, const glm::vec3& start, dtPolyRef endRef, const glm::vec3& end,
                     NavMeshPath& out) const;
    // The straight path along a corridor of polygons from `start` to `goal`.
    void StraightPath(const glm::vec3& start, const glm::vec3& goal, const dtPolyRef* polys, int npolys, bool complete,
                      NavMeshPath& out) const;

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Scratch of the one-to-many search, kept between calls.
    mutable std::vector<dtPolyRef> searchRefs, searchParents;
    mutable std::vector<float> searchCosts;
};

}  // namespace ocels
