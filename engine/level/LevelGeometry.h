#pragma once
// Collects the static pieces of a level while it is built and turns them into scene
// objects at the end: box colliders grouped by layer, one render mesh per material (uvs
// in metres, so patterns run on across pieces), and the source of the navigation mesh.
#include "engine/nav/NavMeshTypes.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Scene;
class Transform;
class Mesh;
class Material;

// How a piece takes part in navigation.
enum class NavRole {
    Solid,      // the whole box: walkable on top when flat, an obstacle otherwise
    Blocker,    // an obstacle never walked on (furniture): its top counts as an overhang
    Underside,  // only its bottom face: a ceiling that limits head room but is never walked on
    None,       // left out
};

class LevelGeometry {
public:
    // Faces of a box, in the order materials are given: +x, -x, +y, -y, +z, -z.
    enum Face { PosX, NegX, PosY, NegY, PosZ, NegZ };
    using FaceMaterials = std::array<std::string, 6>;  // an empty name leaves the face out

    struct Piece {
        glm::vec3 center{0.0f};
        glm::vec3 size{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        FaceMaterials materials;
        int layer = 0;
        bool collide = true;
        NavRole nav = NavRole::Solid;
    };

    static FaceMaterials All(const std::string& material);

    void Add(const Piece& piece);
    // A mesh face only (no collider, no navigation).
    void AddFace(const glm::vec3& center, const glm::vec3& halfSize, const glm::quat& rotation, Face face,
                 const std::string& material);

    // Ground given as triangles (open terrain): walked on by the navigation mesh and counted
    // in the bounds; its look and collider are made by whoever passes it.
    void AddGround(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& indices);

    // Creates the collider and mesh objects under `root`. `materials` gives the render
    // material of every name used.
    void Finish(Scene& scene, Transform& root,
                const std::map<std::string, std::shared_ptr<Material>>& materials) const;

    const NavMeshSource& navSource() const { return nav_; }
    // World box around every piece (empty until something was added).
    glm::vec3 boundsMin() const { return min_; }
    glm::vec3 boundsMax() const { return max_; }
    bool empty() const { return !hasBounds_; }

    size_t colliderCount() const { return boxes_.size(); }
    size_t triangleCount() const;

private:
    struct ColliderBox {
        glm::vec3 center, size;
        glm::quat rotation;
        int layer;
    };

    void Grow(const glm::vec3& p);
    // One face of a piece for the navigation source, wound to face `facing` (local).
    void NavFace(const Piece& p, Face face, const glm::vec3& facing);

    std::vector<ColliderBox> boxes_;
    std::map<std::string, std::shared_ptr<Mesh>> meshes_;  // by material name
    NavMeshSource nav_;
    glm::vec3 min_{0.0f}, max_{0.0f};
    size_t pieces_ = 0;
    bool hasBounds_ = false;
};

}  // namespace ocels
