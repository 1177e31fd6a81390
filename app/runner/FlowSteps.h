#pragma once
// Scenario steps about the monster's view, the pause and the rewarded videos:
//   focus lost|back        the window loses or gets back the focus
//   network on|off         the device is online or offline from now on (for the whole run)
//   video watch|skip       plays the rewarded video on screen to its end, or skips it
//   expect-view on|off     the monster's view is (not) running
//   expect-ocels N         the player holds N ocels
//   expect-paused yes|no   the game is (not) paused
namespace ocels {

void RegisterFlowSteps();

}  // namespace ocels
