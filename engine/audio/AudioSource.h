#pragma once
// Plays one clip from a scene object (music objects, voices handed a clip by code).
// Disabling the source or its object stops it. Only the source's own volume and mute
// apply; the audio package's master volume and mute-all leave it alone.
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

#include <memory>
#include <vector>

namespace ocels {

class AudioSource : public Component {
    OCELS_COMPONENT(AudioSource)
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;   // plays `clip` whenever it is enabled
    float spatialBlend = 0.0f;  // 0: 2D; above 0: sounds at the object's position

    // Starts `clip` from the beginning (stopping its previous play).
    void Play();
    void Stop();
    // Plays a clip on top without touching the main one.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);
    // The main clip is sounding.
    bool isPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    float EffectiveVolume(float scale) const { return mute ? 0.0f : volume * scale; }

    VoiceHandle voice_;
    std::vector<std::pair<VoiceHandle, float>> oneShots_;
};

}  // namespace ocels
