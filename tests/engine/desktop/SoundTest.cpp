// The desktop's sounds: every clip the manifest names can be made, and voices are placed
// between the ears by where they sound.
#include "content/Content.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SoundSynth.h"
#include "engine/desktop/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>

namespace ocels {
namespace {

struct Level {
    float rms = 0, peak = 0;
    bool finite = true;
};

Level Measure(const std::vector<float>& s) {
    Level l;
    double sum = 0;
    for (float x : s) {
        l.finite = l.finite && std::isfinite(x);
        l.peak = std::max(l.peak, std::abs(x));
        sum += double(x) * x;
    }
    l.rms = s.empty() ? 0.0f : float(std::sqrt(sum / double(s.size())));
    return l;
}

TEST(SoundSynthTest, EveryManifestClipSoundsForItsLength) {
    RegisterContent();
    const SoundManifest& m = Audio::manifest();
    ASSERT_FALSE(m.groups.empty()) << "the manifest was not found";
    int clips = 0;
    auto check = [&](const AudioClip& clip, bool loop) {
        SCOPED_TRACE(clip.name);
        std::vector<float> s = SoundSynth::Make(clip.name, clip.length, loop);
        double seconds = double(s.size()) / SoundSynth::kRate;
        // A loop loses the few milliseconds folded over its start.
        EXPECT_NEAR(seconds, clip.length, loop ? 0.05 : 0.01);
        Level l = Measure(s);
        EXPECT_TRUE(l.finite);
        EXPECT_LE(l.peak, 1.0f);
        EXPECT_GT(l.rms, 0.005f) << "silent";
        ++clips;
    };
    for (const auto& g : m.groups)
        for (const auto& v : g.variations) check(*v.clip, v.loop);
    for (const auto& c : m.clips) check(*c, true);
    EXPECT_GT(clips, 40);
}

TEST(SoundSynthTest, SameNameSameSoundOtherNameOtherSound) {
    RegisterContent();
    auto a = SoundSynth::Make("footsteps/step1", 0.35f);
    EXPECT_EQ(a, SoundSynth::Make("footsteps/step1", 0.35f));
    EXPECT_NE(a, SoundSynth::Make("footsteps/step2", 0.35f));
}

TEST(SpatializeTest, DistanceAndSideShapeTheVoice) {
    const glm::vec3 ears{0.0f}, ahead{0.0f, 0.0f, 1.0f};
    auto at = [](glm::vec3 p) {
        Voice v;
        v.is3D = true;
        v.position = p;
        v.effectiveVolume = 0.8f;
        return v;
    };
    Voice flat;
    flat.effectiveVolume = 0.5f;
    Spatial s = MixerAudioBackend::Spatialize(flat, ears, ahead);
    EXPECT_FLOAT_EQ(s.gain, 0.5f);
    EXPECT_FLOAT_EQ(s.left, s.right);

    Spatial near = MixerAudioBackend::Spatialize(at({0, 0, 1}), ears, ahead);
    EXPECT_FLOAT_EQ(near.gain, 0.8f);
    EXPECT_NEAR(near.left, near.right, 1e-4f);
    Spatial mid = MixerAudioBackend::Spatialize(at({0, 0, 6}), ears, ahead);
    EXPECT_LT(mid.gain, near.gain);
    EXPECT_GT(mid.gain, 0.0f);
    EXPECT_FLOAT_EQ(MixerAudioBackend::Spatialize(at({0, 0, 40}), ears, ahead).gain, 0.0f);

    // x is to the right of a listener looking along +z; turning round swaps the ears.
    Spatial right = MixerAudioBackend::Spatialize(at({3, 0, 0}), ears, ahead);
    EXPECT_GT(right.right, right.left);
    Spatial turned = MixerAudioBackend::Spatialize(at({3, 0, 0}), ears, {0, 0, -1});
    EXPECT_GT(turned.left, turned.right);
}

// The mixer on SDL's silent device: a voice takes a channel while it lives.
TEST(MixerBackendTest, VoicesHoldChannelsUntilTheyEnd) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    MixerAudioBackend mixer;
    if (!mixer.ok()) GTEST_SKIP() << "no silent sound device";
    Voice v;
    v.id = 7;
    v.clip = AudioClip::Named("fx/gulp", 0.8f);
    auto started = std::chrono::steady_clock::now();
    mixer.OnPlay(v);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
    EXPECT_EQ(mixer.playingChannels(), 1);
    mixer.OnFrame({v}, glm::vec3(0.0f), {0, 0, 1});
    EXPECT_EQ(mixer.playingChannels(), 1);
    mixer.OnFrame({}, glm::vec3(0.0f), {0, 0, 1});  // the voice is over in game time
    EXPECT_EQ(mixer.playingChannels(), 0);
    mixer.OnPlay(v);
    mixer.OnStop(v);
    EXPECT_EQ(mixer.playingChannels(), 0);
}

}  // namespace
}  // namespace ocels
