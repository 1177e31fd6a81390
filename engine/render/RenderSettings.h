#pragma once
// Per-scene look: fog and ambient light. Reach it with scene.System<RenderSettings>().
#include "engine/core/Scene.h"

#include <glm/glm.hpp>

#include <string>

namespace ocels {

enum class FogMode { Linear, Exponential, ExponentialSquared };

class RenderSettings : public SceneSystem {
public:
    explicit RenderSettings(Scene&) {}

    bool fog = false;
    FogMode fogMode = FogMode::ExponentialSquared;
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float fogDensity = 0.01f;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    float ambientIntensity = 1.0f;
    std::string skybox;   // material or texture name; empty for the camera's background colour
};

}  // namespace ocels
