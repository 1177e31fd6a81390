#pragma once
// One sounding copy of a clip, as the audio package and its backend see it.
#include "engine/audio/AudioClip.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace ocels {

// Names a voice; stays safe to use after the voice ended.
struct VoiceHandle {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
    explicit operator bool() const { return valid(); }
    bool operator==(const VoiceHandle&) const = default;
};

enum class VoiceKind {
    Sound,    // a sound group's variation
    Source,   // an AudioSource component's clip
    Music,    // a playlist song
};

struct Voice {
    uint64_t id = 0;
    VoiceKind kind = VoiceKind::Sound;
    std::string group;        // Sound only
    std::string variation;    // Sound only
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;          // as asked by the caller
    float effectiveVolume = 1.0f; // after variation, group, master or playlist volume and mute
    float pitch = 1.0f;
    bool loop = false;
    bool is3D = false;
    glm::vec3 position{0.0f};     // where it sounds when 3D
    uint64_t objectId = 0;        // the object it was played at or follows; 0 for none
    bool follows = false;         // the position tracks the object
    double startTime = 0;         // game time
    double endTime = 0;           // game time; infinite while looping

    VoiceHandle handle() const { return VoiceHandle{id}; }
};

}  // namespace ocels
