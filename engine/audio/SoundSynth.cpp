#include "engine/audio/SoundSynth.h"

#include <algorithm>
#include <cctype>

namespace ocels {

namespace {

SoundSynth::Recipes& Current() {
    static SoundSynth::Recipes recipes;
    return recipes;
}

}  // namespace

void SoundSynth::Register(Recipes recipes) { Current() = std::move(recipes); }

std::vector<float> SoundSynth::Make(std::string_view clipName, float seconds, bool loop) {
    using namespace synth;
    std::string n(clipName);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    Buffer b(seconds, Hash(clipName));
    if (Current()) Current()(b, n, b.seconds());
    else b.Bell(0.0f, Note(float(kMinor[Hash(n) % 8]), 220.0f), 0.5f, std::max(0.2f, b.seconds() * 0.3f), true);
    b.Normalize(n.rfind("music/", 0) == 0 ? 0.45f : 0.8f);
    std::vector<float> out = std::move(b.samples());
    if (loop && out.size() > 2000) {
        // Fold the last 40 ms over the first and drop them: the end then runs on into the
        // start without a click.
        size_t fade = std::min<size_t>(out.size() / 4, size_t(kRateF * 0.04f));
        size_t keep = out.size() - fade;
        for (size_t i = 0; i < fade; ++i) {
            float k = float(i) / float(fade);
            out[i] = out[i] * k + out[keep + i] * (1.0f - k);
        }
        out.resize(keep);
    }
    return out;
}

}  // namespace ocels
