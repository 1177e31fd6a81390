#pragma once
// The audio package's voices played through SDL2_mixer. Recorded clips are made from their
// samples; manifest clips by SoundSynth from their names, all of them in the background
// from the start (short ones first), and at once on the main thread when a short one is
// played before its turn. A long clip (music) asked for early starts when it is ready. Each
// frame the live voices get their volume and, when placed in the world, a fall-off with
// distance and a left-right balance from where the listener stands and looks.
#include "engine/audio/AudioBackend.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <atomic>
#include <map>
#include <mutex>
#include <memory>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;

namespace ocels {

// How loud a voice is in each ear.
struct Spatial {
    float gain = 1.0f;  // 0..1, the voice's effective volume times the distance fall-off
    float left = 1.0f;  // 0..1 balance factors
    float right = 1.0f;
};

class MixerAudioBackend : public AudioBackend {
public:
    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when no sound device could be opened (the game then plays silently).
    bool ok() const { return open_; }

    void OnPlay(const Voice& voice) override;
    void OnStop(const Voice& voice) override;
    void OnFrame(const std::vector<Voice>& voices, const glm::vec3& listenerPosition,
                 const glm::vec3& listenerForward) override;
    void OnClipAdded(const AudioClip& clip) override;

    // Full volume within kNear metres, falling to nothing at kFar.
    static constexpr float kNear = 1.5f;
    static constexpr float kFar = 30.0f;
    static Spatial Spatialize(const Voice& voice, const glm::vec3& listenerPosition, const glm::vec3& listenerForward);

    int playingChannels() const { return int(channels_.size()); }

private:
    struct Sound {
        std::vector<int16_t> pcm;  // stereo at 44.1 kHz
        Mix_Chunk* chunk = nullptr;
    };
    // The sound for a voice, or null while a long clip is still being made.
    Sound* SoundFor(const Voice& voice);
    void Start(const Voice& voice, Sound& sound);
    void Apply(int channel, const Spatial& s);
    void MakeInBackground();

    bool open_ = false;
    glm::vec3 listener_{0.0f}, forward_{0.0f, 0.0f, 1.0f};  // as of the last frame
    std::map<std::string, std::unique_ptr<Sound>> sounds_;  // by clip name and pitch
    std::map<uint64_t, int> channels_;                      // voice id -> mixer channel
    std::map<uint64_t, std::string> soundOfVoice_;
    std::vector<Voice> waiting_;                            // long clips not made yet

    struct Job {
        std::string key;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
    };
    std::vector<Job> jobs_;                                 // fixed before the worker starts
    std::mutex madeMutex_;
    std::map<std::string, std::vector<int16_t>> made_;      // finished by the worker
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace ocels
