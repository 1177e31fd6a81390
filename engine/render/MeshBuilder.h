#pragma once
// Procedural meshes for level geometry and placeholder models. Every builder centres its
// shape on the origin (planes and quads lie at y = 0 and z = 0) and fills normals and uvs.
#include "engine/render/Mesh.h"

#include <memory>
#include <vector>

namespace ocels {

class MeshBuilder {
public:
    // A box of full size `size`, 24 vertices so each face has its own normals and uvs.
    static std::shared_ptr<Mesh> Box(const glm::vec3& size = glm::vec3(1.0f));
    // A flat grid on the xz plane facing +y, `width` along x, `depth` along z.
    static std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
    // A rectangle on the xy plane facing -z (towards a camera looking along +z).
    static std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);
    // A uv sphere.
    static std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
    // An upright cylinder with caps, `height` along y.
    static std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // An upright capsule; `height` is the full height including both half spheres.
    static std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 24,
                                         int capRings = 8);

    struct Part {
        std::shared_ptr<const Mesh> mesh;
        glm::mat4 transform{1.0f};
    };
    // One mesh of several parts, each moved by its transform (static level batches).
    static std::shared_ptr<Mesh> Merge(const std::vector<Part>& parts);
};

}  // namespace ocels
