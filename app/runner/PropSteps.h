#pragma once
// Scenario steps about doors and hiding places, and the dump's "props" section:
//   expect-open NAME yes|no   the named door, drawer, cupboard, wardrobe, safe, basement
//                             door or boarded door is open (or not)
// The section lists every door and piece of furniture with whether it is open, and the
// safe's, the secret room's and the basement's state.
namespace ocels {

void RegisterPropSteps();

}  // namespace ocels
