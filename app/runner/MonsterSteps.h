#pragma once
// Scenario steps about the monsters, and the dump's "monsters" section (each monster's
// state, position and speeds):
//   post KIND [VALUE]                     post a message (VALUE: true/false, a number or text)
//   place-player X Y Z                    stand the player there at once
//   wait-monster STATE SECONDS [NAME]     play until the monster is in STATE (fails after SECONDS)
//   expect-monster STATE [NAME]           the monster is in STATE now
//   expect-monster-at-farthest-node [NAME]  it stands at the patrol node farthest from the player
// NAME is a monster object's name; without it, the current monster.
namespace ocels {

void RegisterMonsterSteps();

}  // namespace ocels
