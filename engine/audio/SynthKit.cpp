#include "engine/audio/SynthKit.h"

namespace ocels::synth {

namespace {

// A sine from a parabola, corrected (within about 0.1% of full scale): minutes of music are made
// from hundreds of millions of these.
float FastSine(float p) {
    float x = 2.0f * p - 1.0f;               // sin(2 pi p) = -sin(pi x)
    float y = 4.0f * x * (1.0f - std::abs(x));
    y += 0.225f * (y * std::abs(y) - y);
    return -y;
}

// A few milliseconds of ramp at both ends so no event clicks.
float Fade(float t, float dur) {
    float r = 0.004f;
    return std::min({1.0f, t / r, std::max(0.0f, dur - t) / r});
}

}  // namespace

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

void BandPass::Set(float f, float q) {
    float w = 2.0f * kPi * std::clamp(f, 20.0f, kRateF * 0.45f) / kRateF;
    float alpha = std::sin(w) / (2.0f * q);
    float a0 = 1.0f + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2.0f * std::cos(w) / a0;
    a2 = (1.0f - alpha) / a0;
}

float Osc(Wave w, float phase) {
    float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return FastSine(p);
        case Wave::Saw: return 2.0f * p - 1.0f;
        case Wave::Square: return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle: return 4.0f * std::abs(p - 0.5f) - 1.0f;
    }
    return 0.0f;
}

float Env(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / std::max(decay, 1e-3f));
}

void Buffer::Tone(float at, float dur, float f0, float f1, Wave w, float amp, float attack, float decay, float vibrato,
                  float vibratoRate) {
    size_t a = Index(at), b = Index(at + dur);
    if (b <= a) return;
    // Glide and decay by a constant factor a sample: no pow or exp in the loop.
    double f = f0, glide = std::pow(double(f1) / f0, 1.0 / double(b - a));
    Decay env(attack, decay);
    double phase = 0.0;
    for (size_t i = a; i < b; ++i) {
        float t = float(i - a) / kRateF;
        float fm = vibrato != 0.0f ? 1.0f + vibrato * std::sin(2.0f * kPi * vibratoRate * t) : 1.0f;
        phase += f * fm / kRateF;
        f *= glide;
        s_[i] += Osc(w, float(phase - std::floor(phase))) * amp * env.Next() * Fade(t, dur);
    }
}

void Buffer::Noise(float at, float dur, float amp, float freq, float q, float attack, float decay) {
    size_t a = Index(at), b = Index(at + dur);
    BandPass bp(freq, std::max(q, 0.3f));
    OnePole lp(freq);
    Decay env(attack, decay);
    for (size_t i = a; i < b; ++i) {
        float t = float(i - a) / kRateF;
        float n = rng_.Bi();
        float x = q > 0.0f ? bp.Run(n) * 3.0f : lp.Low(n);
        s_[i] += x * amp * env.Next() * Fade(t, dur);
    }
}

void Buffer::Bell(float at, float freq, float amp, float decay, bool metallic) {
    const float ratios[] = {1.0f, metallic ? 2.76f : 2.0f, metallic ? 5.4f : 3.0f, metallic ? 8.9f : 4.0f};
    const float gains[] = {1.0f, 0.5f, 0.25f, 0.12f};
    // Each partial only for as long as it is heard (about 60 dB down).
    for (int p = 0; p < 4; ++p)
        Tone(at, 7.0f * decay / float(p + 1), freq * ratios[p], freq * ratios[p], Wave::Sine, amp * gains[p], 0.003f,
             decay / float(p + 1));
}

void Buffer::LowPass(float cutoff) {
    OnePole lp(cutoff);
    for (float& x : s_) x = lp.Low(x);
}

void Buffer::Normalize(float peak) {
    float m = 1e-6f;
    for (float x : s_) m = std::max(m, std::abs(x));
    for (float& x : s_) x = std::tanh(x / m * peak * 1.2f) * (peak / std::tanh(peak * 1.2f));
}

float Note(float semis, float base) { return base * std::pow(2.0f, semis / 12.0f); }

}  // namespace ocels::synth
