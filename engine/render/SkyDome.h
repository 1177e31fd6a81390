#pragma once
// A night sky of stars (and a moon) on a sphere round the main camera, following it so the
// sky never comes nearer. Drawn unlit: the fog darkens the ground, not the stars. The
// colour behind them is the camera's background.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace ocels {

class Mesh;

class SkyDome : public Component {
    OCELS_COMPONENT(SkyDome)
public:
    SkyDome() = default;
    SkyDome(int stars, uint32_t seed, std::optional<glm::vec2> moon) : stars_(stars), seed_(seed), moon_(moon) {}

    // Within the player camera's far plane.
    static constexpr float kRadius = 150.0f;

    void Awake() override;
    void LateUpdate() override;

    // The stars and moon as one mesh on a sphere of kRadius round the origin.
    static std::shared_ptr<Mesh> Build(int stars, uint32_t seed, std::optional<glm::vec2> moon);

private:
    int stars_ = 0;
    uint32_t seed_ = 1;
    std::optional<glm::vec2> moon_;
};

}  // namespace ocels
