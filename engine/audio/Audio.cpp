#include "engine/audio/Audio.h"

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

namespace ocels {

namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

struct State {
    SoundManifest manifest;
    SoundManifest loaded;  // as read from disk, before any run-time variation
    bool manifestReady = false;
    std::vector<Voice> voices;
    uint64_t nextId = 1;
    float master = 1.0f;
    float playlist = 1.0f;
    float playerMaster = 1.0f;   // the player's own mix, on top of the game's volumes
    float playerEffects = 1.0f;
    bool muted = false;
    std::set<std::string, std::less<>> warned;
    std::unique_ptr<AudioBackend> backend = std::make_unique<RecordingAudioBackend>();
    glm::vec3 listenerPosition{0.0f};
    glm::vec3 listenerForward{0.0f, 0.0f, 1.0f};
    std::string playlistName;
    size_t song = 0;
    double songEnd = 0;   // when the last song ended or will end
};

State& S() {
    static State s;
    return s;
}

void WarnOnce(const std::string& message) {
    if (S().warned.insert(message).second) Log::Warn(message);
}

SoundManifest& Manifest() {
    State& s = S();
    if (!s.manifestReady) {
        s.manifestReady = true;
        std::string error;
        if (auto m = SoundManifest::Load(SoundManifest::DefaultPath(), &error)) {
            s.manifest = *m;
            s.loaded = std::move(*m);
        } else {
            Log::Error("sound manifest: " + error);
        }
    }
    return s.manifest;
}

double Now() { return Time::timeAsDouble(); }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Effective(const Voice& v) {
    const State& s = S();
    switch (v.kind) {
        case VoiceKind::Source: return v.volume * s.playerMaster * s.playerEffects;
        case VoiceKind::Music: return s.muted ? 0.0f : v.volume * s.playlist * s.playerMaster;
        case VoiceKind::Sound: break;
    }
    if (s.muted) return 0.0f;
    float vol = v.volume * s.master * s.playerMaster * s.playerEffects;
    if (const SoundGroup* g = s.manifest.FindGroup(v.group)) {
        vol *= g->volume;
        if (const SoundVariation* var = g->Find(v.variation)) vol *= var->volume;
    }
    return vol;
}

GameObject* FindObject(uint64_t id) {
    if (!Engine::Exists()) return nullptr;
    Scene* scene = Engine::Current().activeScene();
    GameObject* o = scene ? scene->FindById(id) : nullptr;
    return o && !o->destroyed() ? o : nullptr;
}

void StopWhere(const std::function<bool(const Voice&)>& pred) {
    State& s = S();
    // Take them out first: a backend may call back into the package.
    std::vector<Voice> stopped;
    auto keep = std::stable_partition(s.voices.begin(), s.voices.end(), [&](const Voice& v) { return !pred(v); });
    stopped.assign(std::make_move_iterator(keep), std::make_move_iterator(s.voices.end()));
    s.voices.erase(keep, s.voices.end());
    for (const auto& v : stopped) s.backend->OnStop(v);
}

uint64_t Start(Voice v) {
    State& s = S();
    v.id = s.nextId++;
    v.effectiveVolume = Effective(v);
    s.voices.push_back(v);
    s.backend->OnPlay(v);
    return v.id;
}

double EndOf(const AudioClip& clip, float pitch, bool loop, double start) {
    return loop ? kForever : start + clip.length / std::max(pitch, 0.01f);
}

void StartSong(double at) {
    State& s = S();
    const Playlist* p = s.manifest.FindPlaylist(s.playlistName);
    if (!p || p->songs.empty()) return;
    auto clip = s.manifest.FindClip(p->songs[s.song % p->songs.size()]);
    if (!clip) return;
    Voice v;
    v.kind = VoiceKind::Music;
    v.clip = clip;
    v.startTime = at;
    v.endTime = EndOf(*clip, 1.0f, false, at);
    s.songEnd = v.endTime;
    Start(std::move(v));
}

// Ends what is over by game time, stops voices whose object is gone and moves the
// playlist on. Called by every query, so headless runs need no per-frame call.
void Prune() {
    State& s = S();
    const double now = Now();
    // A voice from before a time reset (a new engine) cannot still be sounding.
    std::erase_if(s.voices, [now](const Voice& v) { return now >= v.endTime || now < v.startTime; });
    StopWhere([](const Voice& v) { return v.follows && v.objectId != 0 && Engine::Exists() && !FindObject(v.objectId); });
    for (auto& v : s.voices)
        if (v.follows)
            if (GameObject* o = FindObject(v.objectId)) v.position = o->transform.position();

    if (s.playlistName.empty()) return;
    const bool songPlaying =
        std::any_of(s.voices.begin(), s.voices.end(), [](const Voice& v) { return v.kind == VoiceKind::Music; });
    if (songPlaying) return;
    const Playlist* p = s.manifest.FindPlaylist(s.playlistName);
    if (!p || p->songs.empty()) {
        s.playlistName.clear();
        return;
    }
    // Songs follow each other back to back in game time, however late we look.
    for (size_t guard = 0; guard < 10000 && s.songEnd <= now; ++guard) {
        ++s.song;
        if (s.song >= p->songs.size()) {
            if (!p->loop) {
                s.playlistName.clear();
                return;
            }
            s.song = 0;
        }
        auto clip = s.manifest.FindClip(p->songs[s.song]);
        const double start = s.songEnd;
        if (clip && s.songEnd + clip->length > now) {
            StartSong(start);
            return;
        }
        s.songEnd = start + (clip ? clip->length : 0.0);
    }
}

int CountVoices(std::string_view group, std::string_view variation) {
    int n = 0;
    for (const auto& v : S().voices)
        if (v.kind == VoiceKind::Sound && v.group == group && (variation.empty() || v.variation == variation)) ++n;
    return n;
}

VoiceHandle Play(std::string_view group, std::string_view variation, float volume, std::optional<glm::vec3> position,
                 uint64_t objectId, bool follows) {
    Prune();
    const SoundGroup* g = Manifest().FindGroup(group);
    if (!g) {
        WarnOnce("sound group '" + std::string(group) + "' does not exist");
        return {};
    }
    const SoundVariation* var = nullptr;
    if (!variation.empty()) {
        var = g->Find(variation);
        if (!var) {
            WarnOnce("sound group '" + std::string(group) + "' has no variation '" + std::string(variation) + "'");
            return {};
        }
        // Every voice of it busy: nothing plays (callers that ask every frame rely on it).
        if (CountVoices(group, var->name) >= var->voices) return {};
    } else {
        if (g->variations.empty()) {
            WarnOnce("sound group '" + std::string(group) + "' has no variations");
            return {};
        }
        std::vector<const SoundVariation*> free;
        for (const auto& v : g->variations)
            if (CountVoices(group, v.name) < v.voices) free.push_back(&v);
        if (free.empty()) return {};
        var = free[static_cast<size_t>(Random::Range(0, static_cast<int>(free.size())))];
    }
    Voice v;
    v.kind = VoiceKind::Sound;
    v.group = g->name;
    v.variation = var->name;
    v.clip = var->clip;
    v.volume = volume;
    v.pitch = var->pitch;
    v.loop = var->loop;
    v.is3D = position.has_value();
    v.position = position.value_or(glm::vec3(0.0f));
    v.objectId = objectId;
    v.follows = follows;
    v.startTime = Now();
    v.endTime = EndOf(*var->clip, var->pitch, var->loop, v.startTime);
    return VoiceHandle{Start(std::move(v))};
}

void RefreshVolumes() {
    for (auto& v : S().voices) v.effectiveVolume = Effective(v);
}

}  // namespace

VoiceHandle Audio::PlaySound(std::string_view group, std::string_view variation, float volume,
                             std::optional<glm::vec3> position) {
    return Play(group, variation, volume, position, 0, false);
}

VoiceHandle Audio::PlaySound3DAtTransform(std::string_view group, const Transform& at, std::string_view variation,
                                          float volume) {
    return Play(group, variation, volume, at.position(), at.gameObject().id(), false);
}

VoiceHandle Audio::PlaySound3DFollowTransform(std::string_view group, const Transform& follow,
                                              std::string_view variation, float volume) {
    return Play(group, variation, volume, follow.position(), follow.gameObject().id(), true);
}

void Audio::Stop(VoiceHandle voice) {
    if (!voice) return;
    Prune();
    StopWhere([&](const Voice& v) { return v.id == voice.id; });
}

void Audio::StopAllOfSound(std::string_view group) {
    Prune();
    StopWhere([&](const Voice& v) { return v.kind == VoiceKind::Sound && v.group == group; });
}

void Audio::StopAllSoundsOfTransform(const Transform& at) {
    Prune();
    const uint64_t id = at.gameObject().id();
    StopWhere([&](const Voice& v) { return v.kind == VoiceKind::Sound && v.objectId == id; });
}

void Audio::StopSoundGroupOfTransform(const Transform& at, std::string_view group) {
    Prune();
    const uint64_t id = at.gameObject().id();
    StopWhere([&](const Voice& v) { return v.kind == VoiceKind::Sound && v.objectId == id && v.group == group; });
}

void Audio::StopEverything() {
    Prune();
    S().playlistName.clear();
    StopWhere([](const Voice& v) { return v.kind != VoiceKind::Source; });
}

bool Audio::IsPlaying(VoiceHandle voice) {
    if (!voice) return false;
    Prune();
    const auto& vs = S().voices;
    return std::any_of(vs.begin(), vs.end(), [&](const Voice& v) { return v.id == voice.id; });
}

bool Audio::IsSoundGroupPlaying(std::string_view group) { return ActiveVoices(group) > 0; }

int Audio::ActiveVoices(std::string_view group) {
    Prune();
    return CountVoices(group, {});
}

int Audio::TotalVoices(std::string_view group) {
    const SoundGroup* g = Manifest().FindGroup(group);
    return g ? g->totalVoices() : 0;
}

std::vector<Voice> Audio::Voices() {
    Prune();
    RefreshVolumes();
    return S().voices;
}

void Audio::SetMasterVolume(float volume) { S().master = Clamp01(volume); }
float Audio::masterVolume() { return S().master; }
void Audio::SetPlaylistMasterVolume(float volume) { S().playlist = Clamp01(volume); }
float Audio::playlistMasterVolume() { return S().playlist; }

void Audio::SetPlayerMix(float master, float effects) {
    S().playerMaster = Clamp01(master);
    S().playerEffects = Clamp01(effects);
    RefreshVolumes();
}
float Audio::playerMaster() { return S().playerMaster; }
float Audio::playerEffects() { return S().playerEffects; }

void Audio::SetGroupVolume(std::string_view group, float volume) {
    if (SoundGroup* g = Manifest().FindGroup(group)) g->volume = Clamp01(volume);
    else WarnOnce("sound group '" + std::string(group) + "' does not exist");
}

float Audio::GroupVolume(std::string_view group) {
    const SoundGroup* g = Manifest().FindGroup(group);
    return g ? g->volume : 0.0f;
}

void Audio::MuteEverything() { S().muted = true; }
void Audio::UnmuteEverything() { S().muted = false; }
bool Audio::isMuted() { return S().muted; }

bool Audio::AddVariationFromClip(std::string_view group, std::string_view variation,
                                 std::shared_ptr<const AudioClip> clip, float volume, float pitch) {
    if (!clip || variation.empty() || !(clip->length > 0.0f) || !(pitch > 0.0f)) {
        Log::Warn("sound group '" + std::string(group) + "': a variation needs a name, a clip and a pitch above 0");
        return false;
    }
    SoundManifest& m = Manifest();
    SoundGroup* g = m.FindGroup(group);
    if (!g) {
        m.groups.push_back(SoundGroup{std::string(group), 1.0f, {}});
        g = &m.groups.back();
    }
    if (g->Find(variation)) DeleteVariation(group, variation);
    SoundVariation v;
    v.name = std::string(variation);
    v.clip = clip;
    v.volume = volume;
    v.pitch = pitch;
    g->variations.push_back(std::move(v));
    S().backend->OnClipAdded(*clip);
    return true;
}

bool Audio::AddVariationFromSamples(std::string_view group, std::string_view variation, std::vector<float> samples,
                                    int frequency, int channels) {
    auto clip = AudioClip::FromSamples(std::string(group) + "/" + std::string(variation), std::move(samples),
                                       frequency, channels);
    return AddVariationFromClip(group, variation, std::move(clip));
}

bool Audio::DeleteVariation(std::string_view group, std::string_view variation) {
    SoundGroup* g = Manifest().FindGroup(group);
    if (!g || !g->Find(variation)) return false;
    Prune();
    StopWhere([&](const Voice& v) { return v.kind == VoiceKind::Sound && v.group == group && v.variation == variation; });
    std::erase_if(g->variations, [&](const SoundVariation& v) { return v.name == variation; });
    return true;
}

bool Audio::HasGroup(std::string_view group) { return Manifest().FindGroup(group) != nullptr; }

bool Audio::HasVariation(std::string_view group, std::string_view variation) {
    const SoundGroup* g = Manifest().FindGroup(group);
    return g && g->Find(variation);
}

bool Audio::StartPlaylist(std::string_view playlist) {
    const Playlist* p = Manifest().FindPlaylist(playlist);
    if (!p || p->songs.empty()) {
        WarnOnce("playlist '" + std::string(playlist) + "' does not exist or has no songs");
        return false;
    }
    StopPlaylist();
    State& s = S();
    s.playlistName = p->name;
    s.song = 0;
    StartSong(Now());
    return true;
}

void Audio::StopPlaylist() {
    Prune();
    S().playlistName.clear();
    StopWhere([](const Voice& v) { return v.kind == VoiceKind::Music; });
}

std::string Audio::currentSong() {
    Prune();
    for (const auto& v : S().voices)
        if (v.kind == VoiceKind::Music && v.clip) return v.clip->name;
    return {};
}

std::shared_ptr<const AudioClip> Audio::FindClip(std::string_view clip) { return Manifest().FindClip(clip); }

VoiceHandle Audio::PlaySourceClip(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                                  std::optional<glm::vec3> position, uint64_t objectId) {
    if (!clip) return {};
    Prune();
    Voice v;
    v.kind = VoiceKind::Source;
    v.clip = clip;
    v.volume = volume;
    v.pitch = pitch > 0.0f ? pitch : 1.0f;
    v.loop = loop;
    v.is3D = position.has_value();
    v.position = position.value_or(glm::vec3(0.0f));
    v.objectId = objectId;
    v.startTime = Now();
    v.endTime = EndOf(*clip, v.pitch, loop, v.startTime);
    return VoiceHandle{Start(std::move(v))};
}

void Audio::UpdateSourceVoice(VoiceHandle voice, float volume, std::optional<glm::vec3> position) {
    for (auto& v : S().voices)
        if (v.id == voice.id) {
            v.volume = volume;
            v.effectiveVolume = volume;
            v.is3D = position.has_value();
            if (position) v.position = *position;
        }
}

void Audio::SetListener(const glm::vec3& position, const glm::vec3& forward) {
    S().listenerPosition = position;
    S().listenerForward = forward;
}
glm::vec3 Audio::listenerPosition() { return S().listenerPosition; }
glm::vec3 Audio::listenerForward() { return S().listenerForward; }

void Audio::Update() {
    Prune();
    RefreshVolumes();
    State& s = S();
    s.backend->OnFrame(s.voices, s.listenerPosition, s.listenerForward);
}

const SoundManifest& Audio::manifest() { return Manifest(); }

bool Audio::LoadManifest(const std::string& path) {
    std::string error;
    auto m = SoundManifest::Load(path, &error);
    if (!m) {
        Log::Error("sound manifest: " + error);
        return false;
    }
    SetManifest(std::move(*m));
    return true;
}

void Audio::SetManifest(SoundManifest manifest) {
    State& s = S();
    s.manifestReady = true;
    s.loaded = manifest;
    s.manifest = std::move(manifest);
    s.warned.clear();
}

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

AudioBackend& Audio::backend() { return *S().backend; }

RecordingAudioBackend* Audio::recorder() { return dynamic_cast<RecordingAudioBackend*>(S().backend.get()); }

void Audio::Reset() {
    State& s = S();
    s.voices.clear();
    s.master = 1.0f;
    s.playlist = 1.0f;
    s.playerMaster = 1.0f;
    s.playerEffects = 1.0f;
    s.muted = false;
    s.warned.clear();
    s.backend = std::make_unique<RecordingAudioBackend>();
    s.listenerPosition = glm::vec3(0.0f);
    s.listenerForward = glm::vec3(0.0f, 0.0f, 1.0f);
    s.playlistName.clear();
    s.song = 0;
    s.songEnd = 0;
    if (s.manifestReady) s.manifest = s.loaded;
}

}  // namespace ocels
