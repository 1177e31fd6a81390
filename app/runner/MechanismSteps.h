#pragma once
// Scenario steps about the levels' mechanisms and noisy props, and the dump's "mechanisms"
// and "sounds" sections:
//   turn-portraits right|wrong  taps the four portraits as the sketches on the wall read,
//                               left first (right), or with the last two swapped (wrong),
//                               half a second apart; the player must stand within reach
//   load-level FILE SCENE       loads a level file kept outside the game's levels (a test
//                               fixture, relative to the tree) as the scene SCENE
// The "mechanisms" section holds the portrait puzzle (its order, the portraits turned so
// far, solved, the wardrobe's place), the map (open, the floor shown), the story pictures
// the lamps (flickering), the shaking items (shaking, at rest), the televisions (static) and
// the school's clock; "sounds" lists the sounds played lately (group, variation,
// game time), newest last.
namespace ocels {

void RegisterMechanismSteps();

}  // namespace ocels
