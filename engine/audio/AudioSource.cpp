#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"

#include <optional>

namespace ocels {

namespace {
std::optional<glm::vec3> Where(const AudioSource& s) {
    if (s.spatialBlend > 0.0f) return s.transform().position();
    return std::nullopt;
}
}  // namespace

void AudioSource::Play() {
    Audio::Stop(voice_);
    voice_ = Audio::PlaySourceClip(clip, EffectiveVolume(1.0f), pitch, loop, Where(*this), gameObject().id());
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
    voice_ = {};
    for (auto& [v, scale] : oneShots_) Audio::Stop(v);
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    VoiceHandle v =
        Audio::PlaySourceClip(std::move(oneShot), EffectiveVolume(volumeScale), pitch, false, Where(*this), gameObject().id());
    if (v) oneShots_.emplace_back(v, volumeScale);
}

bool AudioSource::isPlaying() const { return Audio::IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::LateUpdate() {
    // Volume, mute and position may change while a clip sounds; hand them on each frame.
    if (voice_) {
        if (Audio::IsPlaying(voice_)) Audio::UpdateSourceVoice(voice_, EffectiveVolume(1.0f), Where(*this));
        else voice_ = {};
    }
    std::erase_if(oneShots_, [](const auto& s) { return !Audio::IsPlaying(s.first); });
    for (auto& [v, scale] : oneShots_) Audio::UpdateSourceVoice(v, EffectiveVolume(scale), Where(*this));
}

}  // namespace ocels
