#pragma once
// Draws the MeshFilter's mesh on the same object with its materials (one per sub-mesh;
// our meshes have one, so the first material is the one that counts). Disabled
// renderers and inactive objects are not drawn.
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace ocels {

class MeshFilter;

class MeshRenderer : public Component {
    OCELS_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    explicit MeshRenderer(std::shared_ptr<Material> m) { sharedMaterials.push_back(std::move(m)); }

    // Materials that may be shared with other renderers.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    // Which baked lightmap of the active set lights this renderer; -1 for none.
    int lightmapIndex = -1;

    // The first shared material, or null.
    Material* sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get(); }
    // Replaces the first material (sharing it).
    void SetSharedMaterial(std::shared_ptr<Material> m);
    // This renderer's own material: on first use the shared one is copied, so a change
    // affects this object only. Creates a default material when there is none.
    Material& material();

    // The mesh filter on the same object, or null.
    MeshFilter* filter() const;

private:
    bool ownsMaterial_ = false;
};

}  // namespace ocels
