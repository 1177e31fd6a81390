#include "engine/desktop/MixerAudioBackend.h"

#include "engine/audio/Audio.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace ocels {

namespace {

constexpr int kChannels = 48;
// Clips up to this long are made on the spot when needed before the worker got to them.
constexpr float kMakeNowSeconds = 4.0f;

std::string KeyOf(const std::string& clip, float pitch, bool loop) {
    return clip + "@" + std::to_string(int(std::lround(pitch * 1000.0f))) + (loop ? "L" : "");
}

// Samples of any rate and channel count as mono at the synth's rate, stretched for pitch.
std::vector<float> ToMono(const AudioClip& clip, float pitch) {
    std::vector<float> mono;
    int ch = std::max(clip.channels, 1);
    size_t frames = clip.samples.size() / size_t(ch);
    mono.resize(frames);
    for (size_t i = 0; i < frames; ++i) {
        float sum = 0.0f;
        for (int c = 0; c < ch; ++c) sum += clip.samples[i * size_t(ch) + size_t(c)];
        mono[i] = sum / float(ch);
    }
    float step = float(clip.frequency) / float(SoundSynth::kRate) * pitch;
    if (std::abs(step - 1.0f) < 1e-4f) return mono;
    std::vector<float> out(size_t(float(frames) / step));
    for (size_t i = 0; i < out.size(); ++i) {
        float at = float(i) * step;
        size_t a = std::min(size_t(at), frames - 1), b = std::min(a + 1, frames - 1);
        float k = at - float(a);
        out[i] = mono[a] * (1.0f - k) + mono[b] * k;
    }
    return out;
}

// Interleaved stereo 16-bit for the mixer.
std::vector<int16_t> Pcm(const AudioClip& clip, float pitch, bool loop) {
    std::vector<float> mono;
    if (!clip.samples.empty()) {
        mono = ToMono(clip, pitch);
    } else {
        AudioClip made;
        made.samples = SoundSynth::Make(clip.name, clip.length, loop);
        made.frequency = SoundSynth::kRate;
        mono = ToMono(made, pitch);
    }
    std::vector<int16_t> pcm(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i)
        pcm[i * 2] = pcm[i * 2 + 1] = int16_t(std::clamp(mono[i], -1.0f, 1.0f) * 32767.0f);
    return pcm;
}

}  // namespace

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn(std::string("no sound: ") + SDL_GetError());
        return;
    }
    // A fixed format: SDL converts for the device, so our buffers never need to.
    if (Mix_OpenAudioDevice(SoundSynth::kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
        Log::Warn(std::string("no sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    // Everything the manifest names, shortest first, so effects are ready at once and
    // music a moment later.
    const SoundManifest& m = Audio::manifest();
    for (const auto& g : m.groups)
        for (const auto& v : g.variations)
            if (v.clip && v.clip->samples.empty()) jobs_.push_back({KeyOf(v.clip->name, 1.0f, v.loop), v.clip, v.loop});
    for (const auto& c : m.clips)
        if (c && c->samples.empty()) jobs_.push_back({KeyOf(c->name, 1.0f, false), c, false});
    std::stable_sort(jobs_.begin(), jobs_.end(), [](const Job& a, const Job& b) { return a.clip->length < b.clip->length; });
    worker_ = std::thread([this] { MakeInBackground(); });
}

void MixerAudioBackend::MakeInBackground() {
    for (const Job& job : jobs_) {
        if (stop_) return;
        std::vector<int16_t> pcm = Pcm(*job.clip, 1.0f, job.loop);
        std::lock_guard<std::mutex> lock(madeMutex_);
        made_.emplace(job.key, std::move(pcm));
    }
}

MixerAudioBackend::~MixerAudioBackend() {
    stop_ = true;
    if (worker_.joinable()) worker_.join();
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, s] : sounds_)
        if (s->chunk) Mix_FreeChunk(s->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Sound* MixerAudioBackend::SoundFor(const Voice& v) {
    if (!v.clip) return nullptr;
    float pitch = v.pitch > 0.05f ? v.pitch : 1.0f;
    std::string key = KeyOf(v.clip->name, pitch, v.loop);
    auto it = sounds_.find(key);
    if (it != sounds_.end()) return it->second.get();
    std::vector<int16_t> pcm;
    {
        std::lock_guard<std::mutex> lock(madeMutex_);
        if (auto m = made_.find(key); m != made_.end()) {
            pcm = std::move(m->second);
            made_.erase(m);
        }
    }
    if (pcm.empty()) {
        bool queued = std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.key == key; });
        if (queued && v.clip->samples.empty() && v.clip->length > kMakeNowSeconds) return nullptr;
        pcm = Pcm(*v.clip, pitch, v.loop);
    }
    auto s = std::make_unique<Sound>();
    s->pcm = std::move(pcm);
    s->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s->pcm.data()), Uint32(s->pcm.size() * sizeof(int16_t)));
    Sound* raw = s.get();
    sounds_.emplace(std::move(key), std::move(s));
    return raw;
}

Spatial MixerAudioBackend::Spatialize(const Voice& v, const glm::vec3& listener, const glm::vec3& forward) {
    Spatial s;
    s.gain = std::clamp(v.effectiveVolume, 0.0f, 1.0f);
    if (!v.is3D) return s;
    glm::vec3 to = v.position - listener;
    float d = glm::length(to);
    // Inverse-distance fall-off, brought smoothly to silence at kFar.
    float fall = d <= kNear ? 1.0f : kNear / d;
    fall *= 1.0f - glm::smoothstep(kFar * 0.6f, kFar, d);
    s.gain *= fall;
    glm::vec3 f{forward.x, 0.0f, forward.z};
    if (glm::length(f) < 1e-4f || d < 1e-3f) return s;
    f = glm::normalize(f);
    glm::vec3 right{f.z, 0.0f, -f.x};  // x right, y up, z forward
    float pan = std::clamp(glm::dot(glm::normalize(glm::vec3(to.x, 0.0f, to.z) + glm::vec3(1e-6f)), right), -1.0f, 1.0f);
    // The far ear never goes fully quiet: a sound beside you is still heard by both.
    s.left = 1.0f - 0.75f * std::max(pan, 0.0f);
    s.right = 1.0f - 0.75f * std::max(-pan, 0.0f);
    return s;
}

void MixerAudioBackend::Apply(int channel, const Spatial& s) {
    Mix_Volume(channel, int(std::lround(s.gain * MIX_MAX_VOLUME)));
    Mix_SetPanning(channel, Uint8(std::lround(s.left * 255.0f)), Uint8(std::lround(s.right * 255.0f)));
}

void MixerAudioBackend::OnPlay(const Voice& v) {
    if (!open_) return;
    Sound* s = SoundFor(v);
    if (!s) {
        waiting_.push_back(v);
        return;
    }
    Start(v, *s);
}

void MixerAudioBackend::Start(const Voice& v, Sound& s) {
    if (!s.chunk) return;
    int channel = Mix_PlayChannel(-1, s.chunk, v.loop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: the quietest loss is this new voice
    // A channel reused from a voice that ended by itself.
    for (auto it = channels_.begin(); it != channels_.end();)
        it = it->second == channel ? channels_.erase(it) : std::next(it);
    channels_[v.id] = channel;
    soundOfVoice_[v.id] = v.clip->name;
    Apply(channel, Spatialize(v, listener_, forward_));
}

void MixerAudioBackend::OnStop(const Voice& v) {
    std::erase_if(waiting_, [&](const Voice& w) { return w.id == v.id; });
    auto it = channels_.find(v.id);
    if (it == channels_.end()) return;
    Mix_HaltChannel(it->second);
    channels_.erase(it);
    soundOfVoice_.erase(v.id);
}

void MixerAudioBackend::OnFrame(const std::vector<Voice>& voices, const glm::vec3& listener, const glm::vec3& forward) {
    if (!open_) return;
    listener_ = listener;
    forward_ = forward;
    std::set<uint64_t> live;
    for (const Voice& v : voices) live.insert(v.id);
    // Long clips asked for before they were made start as soon as they are.
    std::erase_if(waiting_, [&](const Voice& w) {
        if (!live.count(w.id)) return true;
        Sound* s = SoundFor(w);
        if (s) Start(w, *s);
        return s != nullptr;
    });
    for (const Voice& v : voices) {
        auto it = channels_.find(v.id);
        if (it != channels_.end()) Apply(it->second, Spatialize(v, listener, forward));
    }
    // Voices over in game time (a pause, a slowed clock) are silenced too; finished
    // channels are let go.
    for (auto it = channels_.begin(); it != channels_.end();) {
        bool gone = !live.count(it->first);
        if (gone) Mix_HaltChannel(it->second);
        if (gone || !Mix_Playing(it->second)) {
            soundOfVoice_.erase(it->first);
            it = channels_.erase(it);
        } else {
            ++it;
        }
    }
}

void MixerAudioBackend::OnClipAdded(const AudioClip& clip) {
    // A recording replaced under the same name: drop what was made from the old one.
    std::string prefix = clip.name + "@";
    for (auto it = sounds_.begin(); it != sounds_.end();) {
        if (it->first.rfind(prefix, 0) != 0) {
            ++it;
            continue;
        }
        for (auto c = channels_.begin(); c != channels_.end();) {
            if (soundOfVoice_[c->first] == clip.name) {
                Mix_HaltChannel(c->second);
                soundOfVoice_.erase(c->first);
                c = channels_.erase(c);
            } else {
                ++c;
            }
        }
        if (it->second->chunk) Mix_FreeChunk(it->second->chunk);
        it = sounds_.erase(it);
    }
}

}  // namespace ocels
