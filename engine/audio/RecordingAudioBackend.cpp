#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Time.h"

namespace ocels {

namespace {
AudioEvent FromVoice(AudioEvent::Kind kind, const Voice& v, double time) {
    AudioEvent e;
    e.kind = kind;
    e.voice = v.id;
    e.voiceKind = v.kind;
    e.group = v.group;
    e.variation = v.variation;
    e.clip = v.clip ? v.clip->name : std::string();
    e.volume = v.volume;
    e.effectiveVolume = v.effectiveVolume;
    if (v.is3D) e.position = v.position;
    e.objectId = v.objectId;
    e.follows = v.follows;
    e.time = time;
    return e;
}
bool Matches(const AudioEvent& e, std::string_view group, std::string_view variation) {
    return (group.empty() || e.group == group) && (variation.empty() || e.variation == variation);
}
}  // namespace

void RecordingAudioBackend::Add(AudioEvent e) {
    if (maxEvents > 0 && events_.size() >= maxEvents)
        events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(events_.size() / 2));
    events_.push_back(std::move(e));
}

void RecordingAudioBackend::OnPlay(const Voice& voice) { Add(FromVoice(AudioEvent::Kind::Play, voice, voice.startTime)); }

void RecordingAudioBackend::OnStop(const Voice& voice) {
    Add(FromVoice(AudioEvent::Kind::Stop, voice, Time::timeAsDouble()));
}

std::vector<AudioEvent> RecordingAudioBackend::Plays(std::string_view group, std::string_view variation) const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play && Matches(e, group, variation)) out.push_back(e);
    return out;
}

size_t RecordingAudioBackend::CountPlays(std::string_view group, std::string_view variation) const {
    size_t n = 0;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play && Matches(e, group, variation)) ++n;
    return n;
}

size_t RecordingAudioBackend::CountStops(std::string_view group) const {
    size_t n = 0;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Stop && Matches(e, group, {})) ++n;
    return n;
}

const AudioEvent* RecordingAudioBackend::LastPlay(std::string_view group) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->kind == AudioEvent::Kind::Play && Matches(*it, group, {})) return &*it;
    return nullptr;
}

}  // namespace ocels
