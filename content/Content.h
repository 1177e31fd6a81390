#pragma once
// Hands the game's own material to the engine's registries: the prop models, the figures
// and how they move, the sound recipes. The boot and any test that draws, builds or
// plays them call it first; calling it again changes nothing.
namespace ocels {

void RegisterContent();

}  // namespace ocels
