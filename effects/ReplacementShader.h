#pragma once
// On a special camera (the monster's view, the bags vision): how bright its replacement
// shaders draw, and the replacement shader itself, applied whenever the object comes on.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class ReplacementShader : public Component {
    OCELS_COMPONENT(ReplacementShader)
public:
    bool bright = true;
    float brightness = 2.0f;
    std::string replacementShader;  // empty: the camera keeps its shaders

protected:
    void OnEnable() override;
};

}  // namespace ocels
