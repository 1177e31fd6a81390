#pragma once
// The rooms of a level as boxes a view can be in, and the openings between them (doorways,
// arches, open sides, stairwells), so a renderer can skip what lies behind walls: from the
// camera's room it walks through the openings it sees, each narrowing what it sees next.
// Reach it with scene.System<VisibilityCells>(); the level builder fills it. A scene
// without cells draws everything the view volume holds.
#include "engine/core/Scene.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Mesh;

struct VisibilityCell {
    std::string name;
    glm::vec3 min{0.0f}, max{0.0f};
    bool Contains(const glm::vec3& p, float margin = 0.0f) const {
        return p.x >= min.x - margin && p.y >= min.y - margin && p.z >= min.z - margin && p.x <= max.x + margin &&
               p.y <= max.y + margin && p.z <= max.z + margin;
    }
};

// An opening as a box around it (thin across the wall or floor it pierces).
struct VisibilityPortal {
    glm::vec3 min{0.0f}, max{0.0f};
    int a = -1, b = -1;  // the cells on either side
};

class VisibilityCells : public SceneSystem {
public:
    explicit VisibilityCells(Scene&) { MarkChanged(); }

    std::vector<VisibilityCell> cells;
    std::vector<VisibilityPortal> portals;
    // Meshes laid out in world space on objects that never move (the level's walls and
    // floors): a renderer may split them by cell and draw only the pieces it sees.
    std::vector<std::shared_ptr<const Mesh>> worldMeshes;

    // The cell holding `p`, or -1 (outside every room, or inside a wall).
    int CellAt(const glm::vec3& p) const;
    // The cell wholly holding the sphere, or -1.
    int CellHolding(const glm::vec3& center, float radius) const;
    // What a view from `eye` through `viewProj` may see of each cell, into `seen`: the
    // part of the screen (x0, y0, x1, y1 in -1..1) its openings show, empty (x0 > x1) for
    // a cell out of sight. From the eye's room, depth first through every opening still
    // on screen, each narrowing what the rooms beyond it can show. An eye in no room, or
    // more ways through than a frame should spend on, sees every cell whole.
    void See(const glm::mat4& viewProj, const glm::vec3& eye, std::vector<glm::vec4>& seen) const;
    // The part of the screen a box covers, as above; false when it lies wholly behind
    // the eye. A box reaching behind the eye covers the whole screen.
    static bool ScreenRect(const glm::mat4& viewProj, const glm::vec3& lo, const glm::vec3& hi, glm::vec4& rect);
    static bool Overlap(const glm::vec4& a, const glm::vec4& b) {
        return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w;
    }
    // The portals of each cell, by cell index (made on first use after a change).
    const std::vector<std::vector<int>>& PortalsOf() const;
    // Call after changing cells or portals.
    void MarkChanged();
    // Changes with every change, and differs between scenes.
    uint64_t revision() const { return revision_; }

private:
    uint64_t revision_ = 0;
    mutable uint64_t builtFor_ = 0;
    mutable std::vector<std::vector<int>> portalsOf_;
    mutable std::vector<uint8_t> onPath_;
};

}  // namespace ocels
