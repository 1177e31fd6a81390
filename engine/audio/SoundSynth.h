#pragma once
// Makes the game's sounds from their clip names, so every sound group and variation the
// manifest lists has something to play without any recorded file. A keyword in the name
// picks a recipe (a creaking door, a scream, a growl, a music box, thunder, coins,
// footsteps, dark ambient music, ...); the name seeds the details, so each variation
// sounds a little different and the same name always sounds the same.
#include <string_view>
#include <vector>

namespace ocels {

class SoundSynth {
public:
    static constexpr int kRate = 44100;
    // Mono samples in -1..1, `seconds` long (at least a few milliseconds). Looping clips
    // fade into their own start so the loop has no click.
    static std::vector<float> Make(std::string_view clipName, float seconds, bool loop = false);
};

}  // namespace ocels
