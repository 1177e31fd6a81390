#pragma once
// Scenario steps about Charlie's portals, the Dog's meat and the running pumpkins, and
// the dump's "agents" section (the portals, each portal walker's travel and the
// transparency, the meat stock and pieces, the pumpkins, the results screen's coins):
//   wait-travel into|out|done SECONDS [NAME]   play until the portal walker goes into a
//                                              portal, comes out of one, or stands out again
//   face NAME                                  turn the player to the named object
//   place-monster X Y Z [NAME]                 put the monster's agent there at once (warp)
//   wait-near NAME METRES SECONDS              play until the named object is that close to the player, on its level
//   wait-pumpkin STATE SECONDS NAME            play until the pumpkin is in STATE
//   keep-near NAME STATE SECONDS               stand by the named pumpkin each frame (1 m
//                                              from it, on its floor) until a pumpkin is in STATE
//   expect-meat N                              the stock holds N pieces
//   expect-multiplier N                        the game's coin multiplier is N
// NAME without a monster's name is the current monster.
namespace ocels {

void RegisterAgentSteps();

}  // namespace ocels
