#include "engine/render/MeshRenderer.h"

#include "engine/render/MeshFilter.h"

namespace ocels {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> m) {
    if (sharedMaterials.empty()) sharedMaterials.push_back(std::move(m));
    else sharedMaterials.front() = std::move(m);
    // A newly assigned material is whatever the caller handed in: copy it again on the
    // next material() so the caller's shared one is never changed behind its back.
    ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
    if (sharedMaterials.empty() || !sharedMaterials.front()) {
        if (sharedMaterials.empty()) sharedMaterials.emplace_back();
        sharedMaterials.front() = std::make_shared<Material>();
        ownsMaterial_ = true;
    } else if (!ownsMaterial_) {
        sharedMaterials.front() = sharedMaterials.front()->Clone();
        ownsMaterial_ = true;
    }
    return *sharedMaterials.front();
}

MeshFilter* MeshRenderer::filter() const { return GetComponent<MeshFilter>(); }

}  // namespace ocels
