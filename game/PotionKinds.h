#pragma once
// The potions of a level file: the bottles ("Potion"), the legend signs ("PotionIcon",
// tagged Potion0 or Potion1) and the manager with the level's table of effects
// ("PotionEffectManager basic=A,B compound=AA,AB,BA,BB" and a duration in seconds per
// effect named, e.g. "SprintEffect=45"). A level whose table or legend cannot work is
// refused when it loads. Registered once at start-up.
#include <string>
#include <vector>

namespace ocels {

class PotionKinds {
public:
    PotionKinds() = delete;

    // The effect kinds a table may name.
    static const std::vector<std::string>& EffectNames();
    static void Register();
};

}  // namespace ocels
