#pragma once
// Builds a low-poly model out of painted primitive parts: each part is a MeshBuilder shape
// with one vertex colour, placed by position, euler angles (degrees) and scale, and merged
// into one mesh. Materials multiply the vertex colours, so a white part takes the
// material's colour (a potion's glass) while the others keep their own.
#include "engine/render/MeshBuilder.h"

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>

namespace ocels {

class ModelKit {
public:
    // Adds a copy of `shape` in `color`.
    ModelKit& Add(const Mesh& shape, const glm::vec3& at, const glm::vec3& color, const glm::vec3& scale = glm::vec3(1.0f),
                  const glm::vec3& eulerDegrees = glm::vec3(0.0f)) {
        Mesh part = shape;
        part.colors.assign(part.positions.size(), glm::vec4(color, 1.0f));
        mesh_.Append(part, Placement(at, scale, eulerDegrees));
        return *this;
    }
    ModelKit& Box(const glm::vec3& at, const glm::vec3& size, const glm::vec3& color, const glm::vec3& euler = glm::vec3(0.0f)) {
        return Add(*MeshBuilder::Box(size), at, color, glm::vec3(1.0f), euler);
    }
    ModelKit& Ball(const glm::vec3& at, float radius, const glm::vec3& color, const glm::vec3& scale = glm::vec3(1.0f),
                   int segments = 10) {
        return Add(*MeshBuilder::Sphere(radius, segments, segments * 2 / 3), at, color, scale);
    }
    ModelKit& Rod(const glm::vec3& at, float radius, float height, const glm::vec3& color,
                  const glm::vec3& euler = glm::vec3(0.0f), int segments = 10) {
        return Add(*MeshBuilder::Cylinder(radius, height, segments), at, color, glm::vec3(1.0f), euler);
    }

    // The merged mesh, named.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto m = std::make_shared<Mesh>(std::move(mesh_));
        m->name = std::move(name);
        m->MarkChanged();
        mesh_ = Mesh{};
        return m;
    }

    static glm::mat4 Placement(const glm::vec3& at, const glm::vec3& scale, const glm::vec3& eulerDegrees) {
        return glm::translate(glm::mat4(1.0f), at) * glm::mat4_cast(glm::quat(glm::radians(eulerDegrees))) *
               glm::scale(glm::mat4(1.0f), scale);
    }

private:
    Mesh mesh_;
};

}  // namespace ocels
