#pragma once
// Makes sounds from their clip names, so every sound group and variation the manifest
// lists has something to play without any recorded file. The game registers its recipes
// (a keyword in the name picks one: a creaking door, a scream, a music box...); the name
// seeds the details, so each variation sounds a little different and the same name always
// sounds the same. Without recipes every clip is a low chime.
#include "engine/audio/SynthKit.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class SoundSynth {
public:
    static constexpr int kRate = synth::kRate;
    // Writes the clip into the buffer (seeded by the name); `name` is in lower case.
    using Recipes = std::function<void(synth::Buffer& out, const std::string& name, float seconds)>;
    static void Register(Recipes recipes);

    // Mono samples in -1..1, `seconds` long (at least a few milliseconds). Looping clips
    // fade into their own start so the loop has no click.
    static std::vector<float> Make(std::string_view clipName, float seconds, bool loop = false);
};

}  // namespace ocels
