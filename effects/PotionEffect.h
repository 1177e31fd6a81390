#pragma once
// The base of every potion effect: one component per effect in the level scene, with its
// duration in seconds. The potion manager runs StartEffect when a potion is drunk and
// EndEffect when it runs out, and waits for each; here both only wait a frame.
#include "engine/core/Component.h"

namespace ocels {

class PotionEffect : public Component {
    OCELS_COMPONENT(PotionEffect)
public:
    int duration = 0;  // set in the scene

    virtual Task StartEffect();
    virtual Task EndEffect();
    virtual int GetDuration() const { return duration; }
};

}  // namespace ocels
