#pragma once
// Where voices are heard. The headless default records them (RecordingAudioBackend);
// the desktop front end plugs in a mixer. All calls come on the main thread.
#include "engine/audio/Voice.h"

#include <glm/glm.hpp>

#include <vector>

namespace ocels {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A voice starts. Manifest clips carry only their name; recordings carry samples.
    virtual void OnPlay(const Voice& voice) = 0;
    // A voice is stopped before its end. Voices that end by themselves get no call.
    virtual void OnStop(const Voice& voice) = 0;
    // Once a frame (Audio::Update): the live voices with their current positions and
    // effective volumes, and the listener.
    virtual void OnFrame(const std::vector<Voice>& /*voices*/, const glm::vec3& /*listenerPosition*/,
                         const glm::vec3& /*listenerForward*/) {}
    // A clip was made at run time (a recorded variation).
    virtual void OnClipAdded(const AudioClip& /*clip*/) {}
};

}  // namespace ocels
