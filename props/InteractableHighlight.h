#pragma once
// The outline of a prop on the two easiest difficulties: within sqrt(70) units of the
// player's chest the prop is drawn with the outline shader, its outline the wider the
// closer the player (0.007 when touching, 0 at the edge); farther away it gets its own
// shader back. On any other difficulty the component does nothing at all.
#include "engine/core/ObjectRef.h"
#include "engine/render/MeshRenderer.h"

#include <string>

namespace ocels {

class InteractableHighlight : public Component {
    OCELS_COMPONENT(InteractableHighlight)
public:
    static constexpr const char* kHighlightShader = "Custom/DiffuseHighlight";
    static constexpr const char* kOutlineWidth = "_OutlineWidth";
    static constexpr float kRangeSquared = 70.0f;
    static constexpr float kWidthScale = 10000.0f;

    bool highlightEnabled = false;  // fixed when the level starts: Casual or Easy
    std::string originalShader;     // the material's shader when the level started
    // The outline shader, shared by every prop and looked up once.
    static const std::string& highlightShader();
    ObjectRef playerHeart;

    // This prop's own material (an instance per prop), or null.
    Material* material();

protected:
    void Start() override;
    void Update() override;

private:
    ComponentRef<MeshRenderer> renderer_;
};

}  // namespace ocels
