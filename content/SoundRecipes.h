#pragma once
// The game's sounds, made from their clip names: a keyword in the name picks a recipe (a
// creaking door, a scream, a growl, a music box, thunder, coins, footsteps, each monster's
// call, dark ambient music, ...). Register() hands them to the engine's SoundSynth.
namespace ocels {

class SoundRecipes {
public:
    static void Register();
};

}  // namespace ocels
