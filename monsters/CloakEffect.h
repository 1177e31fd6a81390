#pragma once
// The cloak potion: no monster sees the player while it lasts (every monster hears
// CLOAK_EFFECT), and the dark at the edge of sight turns the cloak's colour, in the
// player's view and in the monster's, over 0.3 s each way.
#include "effects/PotionEffect.h"

#include <glm/glm.hpp>

namespace ocels {

class Camera;

class CloakEffect : public PotionEffect {
    OCELS_COMPONENT(CloakEffect)
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr const char* kFalloffColor = "_FalloffColor";

    glm::vec4 defaultFalloffColor{0.0f, 0.0f, 0.0f, 1.0f};  // the level's, taken at start
    glm::vec4 cloakFalloffColor{0.1f, 0.1f, 0.35f, 1.0f};   // set in the scene
    Camera* cameraPlayer = nullptr;                          // taken at start
    Camera* cameraGirl = nullptr;                            // the monster's camera; none in Sandbox

    Task StartEffect() override;
    Task EndEffect() override;

protected:
    void Start() override;

private:
    Task Fade(float from, float to);
    void Apply(float t);
};

}  // namespace ocels
