#pragma once
// The speed potion: it hands the sprint manager a long sprint of its own (the manager
// times it, whatever this effect's countdown shows). Its end changes nothing.
#include "effects/PotionEffect.h"

namespace ocels {

class SprintEffect : public PotionEffect {
    OCELS_COMPONENT(SprintEffect)
public:
    Task StartEffect() override;
};

}  // namespace ocels
