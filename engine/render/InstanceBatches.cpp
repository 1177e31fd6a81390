#include "engine/render/InstanceBatches.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>
#include <map>
#include <utility>

namespace ocels {

int InstanceBatches::Place(Scene& scene, Transform& parent, const std::string& name, const Mesh& model,
                           const std::vector<glm::mat4>& placements, const std::shared_ptr<Material>& material,
                           float chunk) {
    if (chunk <= 0.0f) chunk = 24.0f;
    std::map<std::pair<int, int>, std::vector<const glm::mat4*>> byChunk;
    for (const glm::mat4& m : placements)
        byChunk[{int(std::floor(m[3].x / chunk)), int(std::floor(m[3].z / chunk))}].push_back(&m);
    int made = 0;
    for (const auto& [key, list] : byChunk) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = name;
        mesh->positions.reserve(model.positions.size() * list.size());
        mesh->indices.reserve(model.indices.size() * list.size());
        for (const glm::mat4* m : list) mesh->Append(model, *m);
        mesh->MarkChanged();
        GameObject& g = scene.CreateObject(name + " " + std::to_string(key.first) + "," + std::to_string(key.second), &parent);
        g.AddComponent<MeshFilter>(mesh);
        g.AddComponent<MeshRenderer>(material);
        ++made;
    }
    return made;
}

}  // namespace ocels
