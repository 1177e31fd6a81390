#pragma once
// The headless backend: keeps a list of every play and stop, for tests and replays.
#include "engine/audio/AudioBackend.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    uint64_t voice = 0;
    VoiceKind voiceKind = VoiceKind::Sound;
    std::string group;
    std::string variation;
    std::string clip;
    float volume = 1.0f;
    float effectiveVolume = 1.0f;
    std::optional<glm::vec3> position;   // 3D voices only
    uint64_t objectId = 0;
    bool follows = false;
    double time = 0;                     // game time
};

class RecordingAudioBackend : public AudioBackend {
public:
    // A long headless run keeps only the newest events (the oldest half goes at the cap).
    size_t maxEvents = 200000;

    void OnPlay(const Voice& voice) override;
    void OnStop(const Voice& voice) override;
    void OnClipAdded(const AudioClip& clip) override { addedClips_.push_back(clip.name); }

    const std::vector<AudioEvent>& events() const { return events_; }
    // Plays of a group (every group when empty), of one variation when given.
    std::vector<AudioEvent> Plays(std::string_view group = {}, std::string_view variation = {}) const;
    size_t CountPlays(std::string_view group = {}, std::string_view variation = {}) const;
    size_t CountStops(std::string_view group = {}) const;
    // The last play of a group (any group when empty), or null.
    const AudioEvent* LastPlay(std::string_view group = {}) const;
    const std::vector<std::string>& addedClips() const { return addedClips_; }
    void Clear() {
        events_.clear();
        addedClips_.clear();
    }

private:
    void Add(AudioEvent e);

    std::vector<AudioEvent> events_;
    std::vector<std::string> addedClips_;
};

}  // namespace ocels
