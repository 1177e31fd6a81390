#pragma once
// Plain data of the navigation mesh: build settings, build report, paths and hits.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace ocels {

// How the mesh is carved out of the level geometry. Lengths in metres, angles in degrees.
struct NavMeshBuildSettings {
    float agentRadius = 0.4f;     // walls are kept this far away
    float agentHeight = 1.8f;     // clearance needed under ceilings
    float agentMaxClimb = 0.4f;   // step height that still counts as walkable
    float agentMaxSlope = 45.0f;  // steeper surfaces are not walkable
    float cellSize = 0.25f;       // horizontal voxel size
    float cellHeight = 0.2f;      // vertical voxel size
    float minRegionArea = 2.0f;   // square metres; smaller islands are dropped
    float mergeRegionArea = 20.0f;
    float maxEdgeLength = 12.0f;  // metres; 0 for no limit
    float maxEdgeError = 1.3f;    // in cells: how far a contour may stray from the voxels
    int maxVertsPerPoly = 6;
    float detailSampleDistance = 6.0f;  // in cells; 0 for a flat detail mesh
    float detailSampleMaxError = 1.0f;  // in cell heights
};

// What the last build made.
struct NavMeshBuildReport {
    bool ok = false;
    double milliseconds = 0;
    int triangles = 0;  // input triangles
    int polygons = 0;
    int vertices = 0;
    int gridWidth = 0;  // voxels along x and z
    int gridDepth = 0;
    bool fromCache = false;  // read back from the mesh cache instead of built
};

enum class NavMeshPathStatus {
    PathComplete,  // reaches the destination
    PathPartial,   // ends at the reachable point closest to the destination
    PathInvalid,   // no path (a point not on or near the mesh)
};

struct NavMeshPath {
    std::vector<glm::vec3> corners;  // first is the start, last the end point reached
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    // Length along the corners.
    float Length() const;
};

struct NavMeshHit {
    glm::vec3 position{0.0f};  // the point on the mesh
    glm::vec3 normal{0.0f};    // for Raycast: the normal of the edge hit
    float distance = 0.0f;     // from the query point
    bool hit = false;
};

// Level geometry to build from: triangles, plus boxes turned into triangles.
struct NavMeshSource {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> indices;  // three per triangle

    void AddTriangles(const std::vector<glm::vec3>& verts, const std::vector<uint32_t>& idx,
                      const glm::mat4& toWorld = glm::mat4(1.0f));
    // A box of full size `size` around `center`, turned by `rotation`.
    void AddBox(const glm::vec3& center, const glm::vec3& size,
                const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A box given by its three axes (unit vectors), as level files store them.
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::vec3& axisX, const glm::vec3& axisY,
                const glm::vec3& axisZ);
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace ocels
