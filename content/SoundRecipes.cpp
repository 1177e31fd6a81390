/*
 * Synthesises sound effects and music in code, choosing a recipe by keywords in the clip's name.
 * Register() hands Compose() to SoundSynth; Compose() tests keywords in a fixed order and the
 * first match ends the search, so narrower words must stand before wider ones. Names under
 * "monsters/" go to Creature() first and fall through when it has no recipe. Recipes add their
 * layers into one Buffer and draw chance from its generator, while LowPass works on what is
 * already mixed, so its place among the layers matters. Times are in seconds and pitches in hertz.
 */
#include "content/SoundRecipes.h"

#include "engine/audio/SoundSynth.h"
#include "engine/audio/SynthKit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace ocels {

namespace {

using namespace synth;

// Case counts, and a match anywhere in the name is enough, folders included.
bool Has(const std::string& n, const char* w) { return n.find(w) != std::string::npos; }

void Creak(Buffer& b, float at, float dur, float pitch) {
    // A slow, uneven rasp: a buzz whose pitch wanders, through a narrow resonance.
    Rng& r = b.rng();
    size_t s = b.Index(at), e = b.Index(at + dur);
    BandPass bp(pitch * 4.0f, 6.0f);
    float phase = 0.0f, wobble = r.Range(0.0f, 6.0f);
    for (size_t i = s; i < e; ++i) {
        float t = float(i - s) / kRateF;
        // The two sines together keep the pitch between 0.5 and 1.5 times its base.
        float f = pitch * (1.0f + 0.35f * std::sin(wobble + t * 2.3f) + 0.15f * std::sin(t * 7.1f));
        // The phase is summed sample by sample. Computed as t * f it would jump whenever f
        // changes, which is heard as clicks; the other voices with a moving pitch do the same.
        phase += f / kRateF;
        float buzz = Osc(Wave::Saw, phase) * (0.6f + 0.4f * std::sin(t * 31.0f));
        // Fades in over 1/8 s and out over the last 1/6 s, because a hard edge would click. The +=
        // mixes the voice with what is already there.
        b.samples()[i] += bp.Run(buzz + r.Bi() * 0.2f) * 0.9f * std::min(1.0f, t * 8.0f) * std::min(1.0f, (dur - t) * 6.0f);
    }
}

// Takes no start time and writes from the first sample, so callers can only lay it over the
// opening of a sound. harsh is the share of noise in the buzz: 0.5 for the "charlieshout" clip,
// 1.4 for the demon.
void Scream(Buffer& b, float dur, float pitch, float harsh) {
    Rng& r = b.rng();
    size_t n = b.Index(dur);
    BandPass f1(800.0f, 4.0f), f2(1400.0f, 5.0f), f3(2600.0f, 6.0f);
    float phase = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        // k is the share of the scream that has passed. At pitch 330 the frequency climbs from 231
        // Hz to about 424 Hz at k = 0.2 and falls to about 314 Hz at the end, with a fast shake of
        // 4 percent on top.
        float t = float(i) / kRateF, k = t / dur;
        // Up fast, a ragged hold, down at the end.
        float f = pitch * (0.7f + 0.6f * std::min(1.0f, k * 5.0f) - 0.35f * k * k) * (1.0f + 0.04f * std::sin(t * 38.0f));
        phase += f / kRateF;
        float src = Osc(Wave::Saw, phase) + r.Bi() * harsh;
        f1.Set(700.0f + 300.0f * std::sin(t * 3.0f), 4.0f);
        float v = f1.Run(src) + 0.8f * f2.Run(src) + 0.5f * f3.Run(src);
        // tanh squeezes the summed resonances into -1 to 1: it roughens the loud parts and bounds
        // the peaks before they are mixed in.
        b.samples()[i] += std::tanh(v * 3.0f) * Env(t, 0.05f, dur * 0.8f);
    }
}

void Growl(Buffer& b, float at, float dur, float pitch) {
    Rng& r = b.rng();
    size_t s = b.Index(at), e = b.Index(at + dur);
    OnePole lp(500.0f);
    float phase = 0.0f;
    for (size_t i = s; i < e; ++i) {
        float t = float(i - s) / kRateF;
        phase += pitch * (1.0f + 0.1f * std::sin(t * 5.0f)) / kRateF;
        // The 28 Hz sine swings the level between 0.2 and 1, fast enough to be heard as a rattle
        // and not as separate beats.
        float rumble = (Osc(Wave::Saw, phase) * 0.7f + r.Bi() * 0.5f) * (0.6f + 0.4f * std::sin(t * 2.0f * kPi * 28.0f));
        b.samples()[i] += lp.Low(rumble) * std::min(1.0f, t * 10.0f) * std::min(1.0f, (dur - t) * 5.0f);
    }
}

void Hum(Buffer& b, float at, float dur, float pitch, float bright) {
    // A closed-mouth "mmm": a soft buzz through a low resonance, with a slow shiver.
    Rng& r = b.rng();
    size_t s = b.Index(at), e = b.Index(at + dur);
    BandPass bp(pitch * 2.0f + 200.0f * bright, 3.0f);
    // bright opens this filter and raises the resonance above: at 0.2 the low pass sits at 1200
    // Hz, at 1.0 at 2400 Hz.
    OnePole lp(900.0f + 1500.0f * bright);
    float phase = 0.0f;
    for (size_t i = s; i < e; ++i) {
        float t = float(i - s) / kRateF;
        phase += pitch * (1.0f + 0.012f * std::sin(t * 33.0f) + 0.03f * std::sin(t * 1.3f)) / kRateF;
        float src = Osc(Wave::Saw, phase) + r.Bi() * 0.03f;
        // The fade-out takes the last 0.25 s, so a shorter hum never reaches full level: one of
        // 0.1 s gets at most 0.4 of it. The giggles and cackles are made of such hums, so
        // lengthening them also makes them louder.
        b.samples()[i] += (lp.Low(src) * 0.6f + bp.Run(src) * 0.8f) * Env(t, 0.15f, dur) * std::min(1.0f, (dur - t) * 4.0f);
    }
}

// A falling thud, a dull burst and a scuff 10 ms later. All three scale with amp, so their balance
// holds at any loudness.
void Steps(Buffer& b, float at, float amp) {
    b.Tone(at, 0.12f, 95.0f, 55.0f, Wave::Sine, amp, 0.002f, 0.04f);
    b.Noise(at, 0.2f, amp * 0.6f, 900.0f, 0.0f, 0.002f, 0.05f);
    b.Noise(at + 0.01f, 0.1f, amp * 0.25f, 3000.0f, 1.0f, 0.001f, 0.02f);
}

// Dark ambient music: slow minor chords on detuned pads, a bell now and then; the level
// version is a drone with a heartbeat.
void Music(Buffer& b, bool level, bool gentle) {
    Rng& r = b.rng();
    float total = b.seconds();
    const float chords[4][3] = {{0, 3, 7}, {-4, 0, 3}, {-7, -4, 0}, {-5, -1, 2}};  // Am F Dm E
    float bar = level ? 12.0f : 8.0f;
    for (float at = 0.0f; at < total; at += bar) {
        // Picks the chord by bar number: with 8 s bars, at = 24 gives 3, the last chord, and at =
        // 32 starts over.
        const float* c = chords[int(at / bar) % 4];
        for (int v = 0; v < 3; ++v)
            for (float detune : {0.997f, 1.003f}) {
                // The note is played twice, 0.3 percent below and above its pitch. At 110 Hz the
                // pair beats about 0.66 times a second, which keeps the pad moving.
                float f = Note(c[v], level ? 55.0f : 110.0f) * detune;
                // Lasts a second longer than the bar, so a chord overlaps the next and no gap
                // opens between them.
                b.Tone(at, bar + 1.0f, f, f, Wave::Saw, level ? 0.05f : 0.07f, bar * 0.4f, bar * 0.9f);
            }
    }
    // Filters the pads alone, because the heartbeat, string and bells are not in the buffer yet.
    // Moved to the end, it would dull the bells as well.
    b.LowPass(level ? 380.0f : 700.0f);
    if (level) {
        // Two thumps 0.22 s apart, the second softer, about once a second. The random drift keeps
        // the heart from ticking like a clock.
        for (float at = 0.5f; at < total; at += 1.05f + r.Range(-0.05f, 0.05f)) {
            b.Tone(at, 0.25f, 60.0f, 40.0f, Wave::Sine, 0.35f, 0.005f, 0.08f);
            b.Tone(at + 0.22f, 0.25f, 55.0f, 38.0f, Wave::Sine, 0.25f, 0.005f, 0.08f);
        }
        // Every so often a high string that does not belong.
        for (float at = 6.0f; at < total - 6.0f; at += r.Range(9.0f, 16.0f))
            b.Tone(at, 5.0f, Note(13, 440.0f), Note(12.6f, 440.0f), Wave::Triangle, 0.06f, 2.0f, 2.5f, 0.01f, 6.0f);
    }
    // No bell starts in the last 4 s, which leaves time to ring out. gentle cuts the longest wait
    // between bells from 7 to 5 s.
    for (float at = 2.0f; at < total - 4.0f; at += r.Range(3.5f, gentle ? 5.0f : 7.0f)) {
        // 7.99 keeps the index within 0 to 7 even if the random value were exactly 1.
        int step = kMinor[int(r.Uni() * 7.99f)];
        b.Bell(at, Note(float(step), level ? 440.0f : 880.0f), level ? 0.05f : 0.09f, 1.4f, true);
    }
}

void MusicBox(Buffer& b, float pitchBase) {
    // A slow waltz in a minor key, slightly out of tune as if the spring is tired.
    Rng& r = b.rng();
    const int tune[] = {0, 3, 7, 12, 10, 7, 8, 7, 3, 5, 3, 2, 0, 2, 3, -2};
    float beat = 0.42f;
    int i = 0;
    for (float at = 0.1f; at < b.seconds() - 1.0f; at += beat, ++i) {
        // A slow sway of 1 percent plus a tiny random error for the single note.
        float drift = 1.0f + 0.01f * std::sin(at * 0.3f) + r.Bi() * 0.002f;
        b.Bell(at, Note(float(tune[i % 16]), pitchBase) * drift, 0.25f, 0.5f, false);
        // Here i is a multiple of 3, so i / 3 * 3 is i itself and the bass doubles the tune's note
        // an octave lower: at i = 3 the tune has 12 and the bass 0.
        if (i % 3 == 0) b.Bell(at, Note(float(tune[(i / 3 * 3) % 16] - 12), pitchBase) * drift, 0.12f, 0.7f, false);
    }
}

void Melody(Buffer& b, Wave wave, float base, float beat, float vibrato) {
    Rng& r = b.rng();
    int note = 0;
    for (float at = 0.05f; at < b.seconds() - beat; at += beat) {
        // A random walk over scale steps. The cast cuts towards zero, so a move is -3 to 3 with 0
        // the likeliest, and the clamp holds the walk within -2 to 9.
        note = std::clamp(note + int(r.Range(-3.0f, 3.99f)), -2, 9);
        float len = beat * (r.Uni() < 0.25f ? 2.0f : 1.0f);
        // Turns the step into a semitone. Steps 8 and 9 wrap to the first two scale entries; -1
        // and -2 use entries 1 and 2, dropped by an octave.
        float f = Note(float(kMinor[std::abs(note) % 8] + (note < 0 ? -12 : 0)), base);
        b.Tone(at, len * 0.95f, f, f, wave, 0.25f, 0.02f, len * 1.5f, vibrato, 5.5f);
        // A double-length note uses up an extra beat, so the next one does not start on top of it.
        if (len > beat) at += beat;
    }
    b.LowPass(2400.0f);
}


// The monsters' own creature loops ("monsters/KIND", and "monsters/KIND2" for the second
// source): a call in the first half or so, then quiet, so that a looping source sounds now
// and then. False when the kind has no recipe.
bool Creature(Buffer& b, const std::string& n, float len) {
    Rng& r = b.rng();
    const bool second = !n.empty() && n.back() == '2';
    const float call = len * 0.55f;
    // Looks in the whole name, and the blocks below are tried in order. A new kind whose name
    // contains another's must stand before it.
    auto is = [&](const char* kind) { return Has(n, kind); };
    if (is("skeleton")) {
        // Bones knocking together, and the jaw clacking.
        for (float at = 0.0f; at < call; at += r.Range(0.04f, 0.16f))
            b.Bell(at, r.Range(500.0f, 1400.0f), r.Range(0.15f, 0.4f), 0.03f, false);
        // The jaw joins in for the second half of the call.
        for (float at = call * 0.5f; at < call; at += 0.18f) b.Noise(at, 0.04f, 0.7f, second ? 1800.0f : 1200.0f, 4.0f, 0.001f, 0.01f);
        return true;
    }
    if (is("scorpion")) {
        // Chitin ticking on the floor and a long dry hiss.
        for (float at = 0.0f; at < call; at += r.Range(0.03f, 0.08f)) b.Noise(at, 0.02f, r.Range(0.3f, 0.7f), r.Range(3500.0f, 6000.0f), 5.0f, 0.0005f, 0.006f);
        // The first source hisses through the last 60 percent of the call and the second through
        // the first 60, so the two do not hiss in step.
        b.Noise(second ? 0.0f : call * 0.4f, call * 0.6f, 0.5f, 5500.0f, 1.2f, 0.15f, call * 0.4f);
        return true;
    }
    if (is("sorcerer")) {
        // A low chant that changes its vowel, under a whisper.
        for (int i = 0; i < 4; ++i) Hum(b, call * 0.25f * float(i), call * 0.24f, (second ? 98.0f : 82.0f) * (i % 2 ? 1.12f : 1.0f), 0.2f + 0.25f * float(i % 3));
        b.Noise(0.0f, call, 0.25f, 2500.0f, 1.5f, 0.3f, call);
        return true;
    }
    if (is("ghostw") || is("lady")) {
        // A rising and falling wail; the banshee's is higher and breaks into a shriek.
        const bool banshee = is("lady");
        size_t e = b.Index(call);
        BandPass formant(banshee ? 1400.0f : 900.0f, 3.0f);
        float phase = 0.0f;
        const float base = banshee ? 520.0f : 330.0f;
        for (size_t i = 0; i < e; ++i) {
            float t = float(i) / kRateF, k = t / call;
            // Leaving out the fast shake, "ghostw" goes from 330 Hz to about 487 in the middle and
            // down to 248, while "lady" goes from 520 to 832 and back to 520.
            float f = base * (1.0f + 0.6f * std::sin(kPi * k) - (banshee ? 0.0f : 0.25f * k)) * (1.0f + 0.03f * std::sin(t * 34.0f));
            phase += f / kRateF;
            float v = Osc(Wave::Sine, phase) * 0.7f + formant.Run(Osc(Wave::Saw, phase) + r.Bi() * 0.4f) * 0.6f;
            b.samples()[i] += v * std::sin(kPi * k);
        }
        // Lies over the opening of the wail, since Scream() writes from the first sample, and
        // lasts at most 1 s.
        if (banshee) Scream(b, std::min(call * 0.35f, 1.0f), second ? 900.0f : 780.0f, 0.6f);
        b.Noise(0.0f, call, 0.2f, 1800.0f, 0.8f, call * 0.3f, call);
        return true;
    }
    if (is("demon")) {
        // A deep growl that swells into a roar.
        Growl(b, 0.0f, call, second ? 52.0f : 44.0f);
        Scream(b, call * 0.5f, 150.0f, 1.4f);
        // Comes after both layers so that growl and roar are muffled together.
        b.LowPass(1800.0f);
        return true;
    }
    if (is("rat")) {
        // Claws scuttling and sharp squeaks.
        for (float at = 0.0f; at < call; at += r.Range(0.02f, 0.05f)) b.Noise(at, 0.015f, r.Range(0.2f, 0.5f), r.Range(2500.0f, 4500.0f), 4.0f, 0.0005f, 0.005f);
        for (int i = 0; i < (second ? 5 : 3); ++i) {
            // Keeps 0.15 s free at the end so that the 0.12 s squeak fits; the call has to be
            // longer than that for the range to make sense.
            float at = r.Range(0.0f, call - 0.15f), f = r.Range(3000.0f, 4200.0f);
            b.Tone(at, 0.12f, f, f * r.Range(1.1f, 1.35f), Wave::Sine, 0.5f, 0.005f, 0.05f, 0.04f, 40.0f);
        }
        return true;
    }
    if (is("freak")) {
        // A wet gurgle of bubbles over a throat rumble.
        Growl(b, 0.0f, call, second ? 75.0f : 62.0f);
        for (float at = 0.0f; at < call; at += r.Range(0.03f, 0.1f)) {
            float f = r.Range(180.0f, 500.0f);
            b.Tone(at, 0.06f, f, f * 1.8f, Wave::Sine, 0.35f, 0.003f, 0.02f);
        }
        b.LowPass(2500.0f);
        return true;
    }
    if (is("ocel")) {
        // A cat's yowl that climbs and bends, then a hiss.
        size_t e = b.Index(call * 0.7f);
        BandPass nasal(1100.0f, 4.0f);
        float phase = 0.0f;
        for (size_t i = 0; i < e; ++i) {
            float t = float(i) / kRateF, k = t / (call * 0.7f);
            // For the first source the pitch climbs from 416 Hz to 676 at k = 0.625 and ends near
            // 569. The 0.8 inside the sine stops the bend before it falls all the way back.
            float f = (second ? 620.0f : 520.0f) * (0.8f + 0.5f * std::sin(kPi * k * 0.8f)) * (1.0f + 0.05f * std::sin(t * 26.0f));
            phase += f / kRateF;
            nasal.Set(900.0f + 700.0f * k, 4.0f);
            b.samples()[i] += nasal.Run(Osc(Wave::Saw, phase)) * 1.4f * std::sin(kPi * k);
        }
        b.Noise(call * 0.72f, call * 0.28f, 0.7f, 4500.0f, 1.0f, 0.01f, 0.2f);
        return true;
    }
    if (is("scarecrow")) {
        // Straw rustling and a crow's caws.
        for (float at = 0.0f; at < call; at += r.Range(0.05f, 0.15f)) b.Noise(at, 0.12f, r.Range(0.2f, 0.4f), r.Range(1800.0f, 3200.0f), 1.2f, 0.01f, 0.05f);
        for (int i = 0; i < (second ? 3 : 2); ++i) {
            // The caws come at fixed times, 0.2, 0.65 and for the second source 1.1 s, whatever
            // the length of the call.
            float at = 0.2f + 0.45f * float(i);
            b.Tone(at, 0.3f, 950.0f, 720.0f, Wave::Saw, 0.45f, 0.01f, 0.15f, 0.08f, 60.0f);
            b.Noise(at, 0.3f, 0.4f, 1100.0f, 2.0f, 0.01f, 0.15f);
        }
        return true;
    }
    if (is("doctor")) {
        // Wet breathing through a mask, instruments clinking, a low chuckle.
        b.Noise(0.0f, call * 0.4f, 0.5f, 700.0f, 0.8f, call * 0.2f, 0.3f);
        for (int i = 0; i < 3; ++i) b.Bell(call * 0.45f + 0.09f * float(i), r.Range(2600.0f, 3400.0f), 0.18f, 0.12f, true);
        // The chuckle is a row of short hums whose pitch sinks by 4 percent from one to the next.
        for (float at = call * 0.6f, p = second ? 125.0f : 110.0f; at < call; at += 0.22f, p *= 0.96f) Hum(b, at, 0.16f, p, 0.7f);
        return true;
    }
    if (is("witch")) {
        // Hums of 0.1 s in quick succession, sinking by 3 percent a time: after ten of them 540 Hz
        // has become about 398. The random factor keeps the steps uneven.
        for (float at = 0.0f, p = second ? 600.0f : 540.0f; at < call; at += 0.13f, p *= 0.97f) Hum(b, at, 0.1f, p * r.Range(0.95f, 1.08f), 1.0f);
        return true;
    }
    if (is("rizuzi")) {
        Hum(b, 0.0f, call, second ? 135.0f : 118.0f, 0.2f);
        b.Noise(call * 0.8f, call * 0.2f, 0.3f, 900.0f, 0.7f, 0.05f, 0.2f);
        return true;
    }
    if (is("charlie")) {
        Hum(b, 0.0f, call * 0.75f, second ? 320.0f : 280.0f, 0.6f);
        for (int i = 0; i < 4; ++i) Hum(b, call * 0.75f + 0.08f * float(i), 0.07f, 480.0f - 20.0f * float(i), 1.0f);
        return true;
    }
    if (is("dog")) {
        Growl(b, 0.0f, call * 0.6f, second ? 90.0f : 78.0f);
        // A bark starts at least 0.2 s before the call ends, so its 0.16 s fit inside.
        for (float at = call * 0.65f; at < call - 0.2f; at += 0.35f) {
            b.Tone(at, 0.16f, 360.0f, 210.0f, Wave::Saw, 0.6f, 0.005f, 0.06f);
            b.Noise(at, 0.16f, 0.5f, 900.0f, 1.5f, 0.005f, 0.05f);
        }
        return true;
    }
    // Nothing has been written to the buffer on this path, so Compose() can still choose an
    // ordinary recipe.
    return false;
}

// The recipes, by keyword in the clip's name.
void Compose(Buffer& b, const std::string& n, float len) {
    Rng& r = b.rng();
    // Has to come first: "monsters/ocel" and "monsters/charlie" would otherwise match the plain
    // "ocel" and "charlie" tests further down.
    if (Has(n, "monsters/") && Creature(b, n, len)) return;
    if (Has(n, "music/")) return Music(b, Has(n, "level"), Has(n, "outro"));
    if (Has(n, "musicbox")) return MusicBox(b, 880.0f);
    if (Has(n, "frenchsong")) return Melody(b, Wave::Saw, 330.0f, 0.32f, 0.006f);
    if (Has(n, "rickroll")) return Melody(b, Wave::Square, 440.0f, 0.18f, 0.0f);
    if (Has(n, "piano/") || Has(n, "note")) {
        int k = 0;
        // The last digit in the name wins: "piano/12" gives 2. Without a digit k stays 0, and 8
        // and 9 wrap to the scale's first two entries.
        for (char c : n)
            if (std::isdigit(static_cast<unsigned char>(c))) k = c - '0';
        b.Bell(0.0f, Note(float(kMinor[k % 8]), 220.0f), 0.6f, 0.6f, false);
        return;
    }
    if (Has(n, "lightning") || Has(n, "thunder")) {
        b.Noise(0.0f, 0.4f, 1.0f, 5000.0f, 0.0f, 0.001f, 0.08f);
        // The two rumbles set in after the crack and swell slowly, the deeper one last. Their
        // lengths follow len, while the crack is fixed at 0.4 s.
        b.Noise(0.05f, len, 1.2f, 160.0f, 0.0f, 0.2f, len * 0.35f);
        b.Noise(0.3f, len * 0.7f, 0.6f, 70.0f, 0.0f, 0.4f, len * 0.3f);
        return;
    }
    if (Has(n, "gulp")) {
        for (int i = 0; i < 3; ++i) b.Tone(0.08f + 0.22f * float(i), 0.14f, 420.0f, 150.0f, Wave::Sine, 0.7f, 0.01f, 0.06f);
        return;
    }
    if (Has(n, "ocel")) {
        for (int i = 0; i < 5; ++i) b.Bell(0.06f * float(i), Note(float(kMinor[(i * 2) % 8]), 880.0f), 0.25f, 0.25f, true);
        return;
    }
    // Must stand before the "coin" test, which this name would also pass.
    if (Has(n, "coinspayout")) {
        for (float at = 0.0f; at < len - 0.3f; at += r.Range(0.05f, 0.12f)) b.Bell(at, r.Range(1800.0f, 2600.0f), 0.2f, 0.08f, true);
        return;
    }
    if (Has(n, "coin") || Has(n, "takeit") || Has(n, "meatcollect")) {
        b.Bell(0.0f, 1976.0f, 0.4f, 0.07f, true);
        b.Bell(0.07f, 2637.0f, 0.4f, 0.15f, true);
        return;
    }
    if (Has(n, "liftbutton")) {
        // The button's click, then the landing's two-note chime.
        b.Noise(0.0f, 0.04f, 0.6f, 3000.0f, 2.0f, 0.001f, 0.01f);
        b.Bell(0.08f, 1319.0f, 0.5f, 0.12f, true);
        b.Bell(0.28f, 1047.0f, 0.4f, 0.12f, true);
        return;
    }
    if (Has(n, "paper")) {
        for (float at = 0.0f; at < len * 0.8f; at += r.Range(0.02f, 0.07f))
            b.Noise(at, 0.05f, r.Range(0.2f, 0.6f), r.Range(2500.0f, 6000.0f), 1.5f, 0.002f, 0.015f);
        return;
    }
    if (Has(n, "slam") || Has(n, "phoneputdown") || Has(n, "pumpkinsit")) {
        b.Tone(0.0f, 0.4f, 110.0f, 45.0f, Wave::Sine, 1.0f, 0.002f, 0.12f);
        b.Noise(0.0f, 0.5f, 0.8f, 700.0f, 0.0f, 0.001f, 0.1f);
        // A slam alone gets this faint tail, as if the blow rang on in the room; the other two
        // names share the bare thud.
        if (Has(n, "slam")) b.Noise(0.05f, len - 0.05f, 0.2f, 300.0f, 2.0f, 0.01f, 0.3f);
        return;
    }
    if (Has(n, "creak") || Has(n, "dooropen") || Has(n, "cupboardopen")) {
        Creak(b, 0.0f, len * 0.9f, r.Range(60.0f, 120.0f));
        // Opening doors and cupboards end with a knock. It comes at 85 percent, while the creak
        // runs to 90, so the two overlap.
        if (!Has(n, "creak")) b.Noise(len * 0.85f, 0.1f, 0.4f, 1500.0f, 2.0f, 0.001f, 0.03f);
        return;
    }
    if (Has(n, "drawer")) {
        b.Noise(0.0f, len * 0.8f, 0.5f, 600.0f, 1.2f, 0.1f, len);
        b.Tone(len * 0.75f, 0.15f, 140.0f, 80.0f, Wave::Sine, 0.6f, 0.002f, 0.05f);
        return;
    }
    if (Has(n, "freezer")) {
        b.Tone(0.0f, len, 100.0f, 100.0f, Wave::Saw, 0.08f, 0.1f, len);
        b.Noise(0.0f, 0.3f, 0.7f, 300.0f, 0.0f, 0.005f, 0.08f);
        b.LowPass(1200.0f);
        return;
    }
    if (Has(n, "rattle")) {
        // Distance works in three ways: for "far" the level drops to 0.4, the band moves to 0.7 of
        // its pitch (800 to 2500 Hz becomes 560 to 1750), and a low pass follows at the end.
        float far = Has(n, "far") ? 0.4f : 1.0f;
        for (float at = 0.0f; at < len - 0.1f; at += r.Range(0.03f, 0.09f))
            b.Noise(at, 0.06f, far * r.Range(0.3f, 0.8f), r.Range(800.0f, 2500.0f) * (0.5f + 0.5f * far), 3.0f, 0.001f, 0.02f);
        if (far < 1.0f) b.LowPass(1500.0f);
        return;
    }
    if (Has(n, "saw")) {
        for (float at = 0.0f; at < len - 0.3f; at += 0.38f) {
            b.Noise(at, 0.33f, 0.7f, 3500.0f, 2.0f, 0.05f, 0.2f);
            b.Tone(at, 0.33f, 900.0f, 1100.0f, Wave::Saw, 0.1f, 0.05f, 0.2f);
        }
        return;
    }
    if (Has(n, "teleportjump") || Has(n, "whoosh") || Has(n, "meatthrow") || Has(n, "candlebreath")) {
        b.Noise(0.0f, len, 0.8f, Has(n, "candle") ? 900.0f : 1800.0f, 0.8f, len * 0.4f, len * 0.3f);
        // "teleportjump" gets a rising sweep on top of the rush of air.
        if (Has(n, "teleport")) b.Tone(0.0f, len, 200.0f, 1600.0f, Wave::Sine, 0.3f, 0.05f, len);
        return;
    }
    if (Has(n, "teleportloop")) {
        // A decay of three times the clip's length keeps the level from falling far before the
        // end, which suits a loop.
        b.Tone(0.0f, len, 90.0f, 90.0f, Wave::Saw, 0.3f, 0.3f, len * 3.0f, 0.08f, 0.5f);
        // 181 Hz is 1 Hz off twice the 90 Hz above, so the two throb slowly against each other.
        b.Tone(0.0f, len, 181.0f, 181.0f, Wave::Sine, 0.2f, 0.3f, len * 3.0f, 0.05f, 0.75f);
        b.LowPass(900.0f);
        return;
    }
    if (Has(n, "caralarm")) {
        // A car's siren: a square wave whooping up and down, then two horn blasts, over and over.
        float at = 0.0f;
        for (int i = 0; at < len - 0.4f; ++i, at += 0.4f) {
            // Eight slots of 0.4 s make a cycle of 3.2 s: six sweeps, then two horn blasts of two
            // notes. Even slots rise from 650 to 1100 Hz and odd ones fall back, so a sweep ends
            // at the pitch where the next begins.
            if (i % 8 < 6) b.Tone(at, 0.4f, i % 2 ? 1100.0f : 650.0f, i % 2 ? 650.0f : 1100.0f, Wave::Square, 0.14f, 0.01f, 5.0f);
            else for (float f : {370.0f, 466.0f}) b.Tone(at, 0.3f, f, f, Wave::Saw, 0.12f, 0.005f, 3.0f);
        }
        b.LowPass(3000.0f);
        return;
    }
    if (Has(n, "telephonering")) {
        // A ring of 1.2 s every 3 s, cut to the time left near the end. Its two tones lie 40 Hz
        // apart and beat fast enough to sound like a trembling bell.
        for (float at = 0.0f; at < len - 0.1f; at += 3.0f)
            for (float f : {440.0f, 480.0f}) b.Tone(at, std::min(1.2f, len - at), f, f, Wave::Square, 0.12f, 0.005f, 10.0f, 0.0f);
        b.LowPass(2500.0f);
        return;
    }
    if (Has(n, "printer")) {
        for (float at = 0.0f; at < len - 0.2f; at += 0.16f) {
            b.Noise(at, 0.1f, 0.4f, 1200.0f, 3.0f, 0.002f, 0.05f);
            b.Tone(at, 0.12f, 350.0f, 340.0f, Wave::Square, 0.05f, 0.005f, 0.1f);
        }
        return;
    }
    // Stands before the "bulb" test, or a breaking bulb would hum instead of shatter.
    if (Has(n, "bulb_break") || Has(n, "break")) {
        b.Noise(0.0f, 0.3f, 1.0f, 6000.0f, 1.0f, 0.001f, 0.06f);
        for (int i = 0; i < 12; ++i) b.Bell(r.Range(0.05f, len * 0.7f), r.Range(2500.0f, 5000.0f), 0.15f, 0.05f, true);
        return;
    }
    if (Has(n, "bulb") || Has(n, "static") || Has(n, "buzz")) {
        bool tv = Has(n, "static");
        if (tv) b.Noise(0.0f, len, 0.6f, 4000.0f, 0.0f, 0.01f, len * 10.0f);
        // A decay of ten clip lengths is practically no fade, so the buzz holds steady throughout.
        // For static it sinks to a faint undertone beneath the noise.
        b.Tone(0.0f, len, 100.0f, 100.0f, Wave::Saw, tv ? 0.05f : 0.2f, 0.01f, len * 10.0f);
        b.Tone(0.0f, len, 200.0f, 200.0f, Wave::Square, tv ? 0.02f : 0.08f, 0.01f, len * 10.0f);
        b.LowPass(tv ? 6000.0f : 2500.0f);
        return;
    }
    if (Has(n, "eatingrats") || Has(n, "dogfx/eat") || Has(n, "/eat")) {
        for (float at = 0.0f; at < len - 0.2f; at += r.Range(0.18f, 0.32f)) {
            b.Noise(at, 0.12f, 0.7f, 500.0f, 0.0f, 0.005f, 0.04f);
            b.Noise(at + 0.02f, 0.08f, 0.3f, 2500.0f, 2.0f, 0.002f, 0.02f);
            // Names with "rats" add a rising squeak to about 40 percent of the bites.
            if (Has(n, "rats") && r.Uni() < 0.4f) b.Tone(at + 0.05f, 0.1f, 2600.0f, 3400.0f, Wave::Sine, 0.15f, 0.01f, 0.05f);
        }
        return;
    }
    // "charlieshout" also contains "shout" and "charlie", so it has to be tested before both.
    if (Has(n, "charlieshout")) return Scream(b, len, 520.0f, 0.5f);
    if (Has(n, "shout") || Has(n, "scream")) return Scream(b, len, 330.0f + r.Range(-30.0f, 30.0f), 0.8f);
    if (Has(n, "growl") || Has(n, "dogfx/attack")) {
        Growl(b, 0.0f, len, r.Range(70.0f, 95.0f));
        // The shriek opens the clip together with the growl and ends after 0.6 s at the latest,
        // leaving the growl to go on.
        if (Has(n, "attack")) Scream(b, std::min(len, 0.6f), 240.0f, 1.2f);
        return;
    }
    if (Has(n, "bark")) {
        for (float at = 0.05f; at < len - 0.25f; at += 0.4f) {
            b.Tone(at, 0.18f, 380.0f, 220.0f, Wave::Saw, 0.6f, 0.005f, 0.06f);
            b.Noise(at, 0.18f, 0.5f, 900.0f, 1.5f, 0.005f, 0.05f);
        }
        b.LowPass(2000.0f);
        return;
    }
    if (Has(n, "cackle") || Has(n, "laugh")) {
        bool low = Has(n, "laugh");
        float p = low ? 140.0f : 560.0f;
        // A laugh is low and slow, 140 Hz with a hum every 0.3 s; a cackle starts at 560 Hz and is
        // about twice as fast. The pitch sinks by 3 percent from hum to hum.
        for (float at = 0.0f; at < len - 0.2f; at += low ? 0.3f : 0.14f, p *= 0.97f)
            Hum(b, at, low ? 0.22f : 0.1f, p * r.Range(0.95f, 1.08f), 1.0f);
        return;
    }
    if (Has(n, "charlie")) {
        // A child's hum that wavers in and out, and a giggle at the end.
        Hum(b, 0.0f, len * 0.75f, r.Range(260.0f, 320.0f), 0.6f);
        for (int i = 0; i < 4; ++i) Hum(b, len * 0.75f + 0.1f * float(i), 0.08f, 480.0f - 20.0f * float(i), 1.0f);
        return;
    }
    if (Has(n, "mmm")) {
        Hum(b, 0.0f, len, r.Range(110.0f, 150.0f), 0.2f);
        return;
    }
    if (Has(n, "breath")) {
        // The breath in swells slowly over the first part; the breath out starts at the halfway
        // point, lower and softer.
        b.Noise(0.0f, len * 0.45f, 0.7f, 1100.0f, 0.7f, len * 0.25f, 0.2f);
        b.Noise(len * 0.5f, len * 0.45f, 0.5f, 800.0f, 0.7f, 0.1f, len * 0.2f);
        return;
    }
    if (Has(n, "pumpkinrun")) {
        // The steps come 0.12 s apart, closer than the 0.2 s noise of a single step, so they blur
        // into a scurry.
        for (float at = 0.0f; at < len - 0.1f; at += 0.12f) Steps(b, at, 0.5f);
        return;
    }
    if (Has(n, "step") || Has(n, "footstep")) return Steps(b, 0.0f, r.Range(0.7f, 1.0f));
    if (Has(n, "typing")) {
        for (float at = 0.0f; at < len - 0.1f; at += r.Range(0.06f, 0.2f)) b.Noise(at, 0.03f, 0.5f, r.Range(2000.0f, 4000.0f), 2.0f, 0.001f, 0.01f);
        return;
    }
    if (Has(n, "click")) {
        b.Noise(0.0f, 0.05f, 0.8f, 3000.0f, 2.0f, 0.001f, 0.01f);
        b.Tone(0.0f, 0.06f, 1200.0f, 800.0f, Wave::Sine, 0.3f, 0.001f, 0.02f);
        return;
    }
    if (Has(n, "wind")) {
        Rng& g = b.rng();
        size_t count = b.samples().size();
        BandPass bp(400.0f, 1.5f);
        // Fills the whole buffer instead of counting len seconds. The sines have cycles of about
        // 9, 3.3 and 14 s, which seldom line up, so the gusts do not sound repeated.
        for (size_t i = 0; i < count; ++i) {
            float t = float(i) / kRateF;
            bp.Set(300.0f + 250.0f * std::sin(t * 0.7f) + 120.0f * std::sin(t * 1.9f), 1.5f);
            b.samples()[i] += bp.Run(g.Bi()) * (0.5f + 0.3f * std::sin(t * 0.45f));
        }
        return;
    }
    if (Has(n, "drip")) {
        b.Tone(0.0f, 0.12f, 1800.0f, 700.0f, Wave::Sine, 0.6f, 0.002f, 0.04f);
        return;
    }
    // Anything else: an uneasy low chime.
    b.Bell(0.0f, Note(float(kMinor[Hash(n) % 8]), 220.0f), 0.5f, std::max(0.2f, len * 0.3f), true);
}

}  // namespace

// A clip name that matches no keyword is still heard: Compose() ends in a chime whose note comes
// from a hash of the name, so a given name keeps its note.
void SoundRecipes::Register() { SoundSynth::Register(Compose); }

}  // namespace ocels
