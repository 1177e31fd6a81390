#pragma once
// Scenario steps that drive the player:
//   tap-object NAME   turn the player camera to the named object, then tap at the crosshair
//   expect-floor N    the floor service has the player on floor N (0, 1 or 2)
namespace ocels {

void RegisterPlayerSteps();

}  // namespace ocels
