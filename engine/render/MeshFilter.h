#pragma once
// Holds the mesh a MeshRenderer on the same object draws.
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace ocels {

class MeshFilter : public Component {
    OCELS_COMPONENT(MeshFilter)
public:
    MeshFilter() = default;
    explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh(std::move(m)) {}

    std::shared_ptr<Mesh> mesh;
};

}  // namespace ocels
