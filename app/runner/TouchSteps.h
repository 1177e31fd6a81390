#pragma once
// Scenario steps that touch the screen as a finger would (positions are 0..1 of the
// screen from the top-left; ID names the finger):
//   touch-down ID X Y            the finger goes down (one frame)
//   touch-drag ID X Y SECONDS    it slides in a straight line to X Y and stays down there
//   touch-up ID                  it lifts (one frame)
// and the dump's "touch" section: the joystick, region and pad, and the player's pose.
namespace ocels {

void RegisterTouchSteps();

}  // namespace ocels
