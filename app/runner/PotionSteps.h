#pragma once
// Scenario steps for the potions:
//   drink-potion KIND|NAME  walk up to the nearest standing bottle of that kind (0, 1,
//                           green or red) or to the named one, and tap it
//   expect-effect NAME      the running potion effect is NAME (SprintEffect, ...) or none
//   expect-potions N        N bottles stand in the level
// and the dump's "potions" section.
namespace ocels {

void RegisterPotionSteps();

}  // namespace ocels
