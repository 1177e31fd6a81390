#pragma once
// Frees a render texture together with the object that uses it.
#include "engine/core/Component.h"
#include "engine/render/RenderTexture.h"

#include <memory>

namespace ocels {

class DestroyRenderTexture : public Component {
    OCELS_COMPONENT(DestroyRenderTexture)
public:
    std::shared_ptr<RenderTexture> renderTexture;  // set in the scene

protected:
    void OnDestroy() override;
};

}  // namespace ocels
