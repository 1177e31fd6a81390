#pragma once
// A sound clip: its name and length, and the samples for clips made at run time
// (a recording). Clips named in the manifest carry no samples; the desktop backend
// loads or synthesizes them by name.
#include <memory>
#include <string>
#include <vector>

namespace ocels {

struct AudioClip {
    std::string name;
    float length = 1.0f;        // seconds at pitch 1
    int frequency = 44100;      // samples per second (per channel)
    int channels = 1;
    std::vector<float> samples; // interleaved -1..1, or empty

    // A clip of recorded samples; its length follows from the sample count.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples,
                                                  int frequency = 44100, int channels = 1) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->frequency = frequency > 0 ? frequency : 44100;
        c->channels = channels > 0 ? channels : 1;
        c->length = static_cast<float>(samples.size()) / static_cast<float>(c->frequency * c->channels);
        c->samples = std::move(samples);
        return c;
    }
    static std::shared_ptr<AudioClip> Named(std::string name, float length) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = length;
        return c;
    }
};

}  // namespace ocels
