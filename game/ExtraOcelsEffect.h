#pragma once
// The extra-ocels potion: five more ocels at once (the ocel store answers the message).
#include "effects/PotionEffect.h"

namespace ocels {

class ExtraOcelsEffect : public PotionEffect {
    OCELS_COMPONENT(ExtraOcelsEffect)
public:
    Task StartEffect() override;
};

}  // namespace ocels
