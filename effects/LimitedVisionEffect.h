#pragma once
// The blinding potion: the dark closes in (the falloff grows over 0.3 s) and opens again
// at the end, back to how dark the level was when it started.
#include "effects/PotionEffect.h"

namespace ocels {

class LimitedVisionEffect : public PotionEffect {
    OCELS_COMPONENT(LimitedVisionEffect)
public:
    static constexpr float kFadeTime = 0.3f;
    static constexpr const char* kFalloffFactor = "_FalloffFactor";

    float currentFallOffValue = 0.0f;   // the level's own falloff, taken at start
    float limitedFallOffValue = 0.3f;   // set in the scene

    Task StartEffect() override;
    Task EndEffect() override;

protected:
    void Start() override;

private:
    Task Fade(float from, float to, bool on);
};

}  // namespace ocels
