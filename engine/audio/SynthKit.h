#pragma once
// The pieces sounds are made of, for recipes that make a clip from its name: a seeded
// random source, simple filters, oscillators, envelopes, and a buffer that tones, filtered
// noise and struck notes are written into. Everything runs at kRate samples a second.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ocels::synth {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;
constexpr float kRateF = float(kRate);

uint32_t Hash(std::string_view s);

struct Rng {
    uint32_t s;
    float Uni() {  // 0..1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return float(s & 0xFFFFFF) / float(0xFFFFFF);
    }
    float Bi() { return Uni() * 2.0f - 1.0f; }  // -1..1
    float Range(float a, float b) { return a + (b - a) * Uni(); }
};

struct OnePole {
    float a = 1.0f, z = 0.0f;
    explicit OnePole(float cutoff) { a = 1.0f - std::exp(-2.0f * kPi * cutoff / kRateF); }
    float Low(float x) { return z += a * (x - z); }
    float High(float x) { return x - Low(x); }
};

// A resonant band-pass (the usual biquad), for voices, creaks and hums.
struct BandPass {
    float b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    BandPass(float f, float q) { Set(f, q); }
    void Set(float f, float q);
    float Run(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

enum class Wave { Sine, Saw, Square, Triangle };

float Osc(Wave w, float phase);

// Attack then exponential decay.
float Env(float t, float attack, float decay);

// Env() sample by sample: a linear rise, then a fall by a constant factor.
struct Decay {
    float level = 0.0f, rise, fall;
    int riseLeft;
    Decay(float attack, float decay)
        : rise(1.0f / std::max(attack * kRateF, 1.0f)),
          fall(std::exp(-1.0f / (std::max(decay, 1e-3f) * kRateF))),
          riseLeft(int(attack * kRateF)) {}
    float Next() {
        if (riseLeft-- > 0) return level = std::min(1.0f, level + rise);
        return level *= fall;
    }
};

class Buffer {
public:
    Buffer(float seconds, uint32_t seed) : s_(size_t(std::max(seconds, 0.01f) * kRateF), 0.0f), rng_{seed | 1u} {}
    std::vector<float>& samples() { return s_; }
    float seconds() const { return float(s_.size()) / kRateF; }
    Rng& rng() { return rng_; }

    // A tone from `at` for `dur` seconds, its pitch gliding from f0 to f1.
    void Tone(float at, float dur, float f0, float f1, Wave w, float amp, float attack, float decay, float vibrato = 0.0f,
              float vibratoRate = 5.0f);
    // Noise through a band-pass (or a low-pass when q is 0).
    void Noise(float at, float dur, float amp, float freq, float q, float attack, float decay);
    // A plucked or struck note with a few inharmonic partials (bells, music box, piano).
    void Bell(float at, float freq, float amp, float decay, bool metallic);
    // Runs a filter over everything written so far.
    void LowPass(float cutoff);
    void Normalize(float peak);
    size_t Index(float t) const { return std::min(s_.size(), size_t(std::max(t, 0.0f) * kRateF)); }

private:
    std::vector<float> s_;
    Rng rng_;
};

// Semitones above A (220 Hz).
float Note(float semis, float base = 220.0f);
inline constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10, 12};

}  // namespace ocels::synth
