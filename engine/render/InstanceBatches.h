#pragma once
// Many copies of one model (the trees of a forest, its rocks) drawn as a few meshes: the
// copies are merged by square chunk of ground, so a forest costs one draw per chunk in
// view rather than one per tree, and a chunk out of view or past the fog is skipped whole.
#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Material;
class Mesh;
class Scene;
class Transform;

class InstanceBatches {
public:
    // Makes one object under `parent` per chunk of `chunk` metres holding copies of
    // `model`, each placed by one of `placements`; returns how many it made.
    static int Place(Scene& scene, Transform& parent, const std::string& name, const Mesh& model,
                     const std::vector<glm::mat4>& placements, const std::shared_ptr<Material>& material,
                     float chunk = 24.0f);
};

}  // namespace ocels
