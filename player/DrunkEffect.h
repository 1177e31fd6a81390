#pragma once
// The drunk potion: the controller, the view and the footsteps stagger under their
// "Drunk" presets, and a third-person body plays its poisoned walk, until it ends.
#include "effects/PotionEffect.h"

namespace ocels {

class FirstPersonCamera;
class FirstPersonController;
class FootstepEffects;

class DrunkEffect : public PotionEffect {
    OCELS_COMPONENT(DrunkEffect)
public:
    static constexpr const char* kState = "Drunk";
    static constexpr const char* kBodyBool = "pois";

    // The player's, taken when the level starts.
    FirstPersonController* controller = nullptr;
    FirstPersonCamera* playerCamera = nullptr;
    FootstepEffects* footstepHandler = nullptr;

    Task StartEffect() override;
    Task EndEffect() override;

protected:
    void Start() override;

private:
    Task Switch(bool on);
};

}  // namespace ocels
