#pragma once
// The level's darkness: how fast the picture darkens with distance, the colour distant
// things fade into and how much colour is taken out. Set once when the level comes up;
// a level without one keeps the values set before it.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace ocels {

class FalloffSettings : public Component {
    OCELS_COMPONENT(FalloffSettings)
public:
    float falloffFactor = 0.1f;
    glm::vec4 falloffColor{0.0f, 0.0f, 0.0f, 1.0f};
    float desaturationLevel = 0.3f;

protected:
    void Awake() override;
};

}  // namespace ocels
