#pragma once
// What the level kinds of the player become: "Player" the body with the controller (and
// the level's interaction manager beside it), "PlayerCamera" the player camera. The
// "Heart" marker stays a plain tagged object. Called once at start-up.
namespace ocels {

void RegisterPlayerKinds();

}  // namespace ocels
