#pragma once
// The sound card's capture device through SDL: a recording opens the default microphone,
// the main thread takes what it heard each frame (no audio-thread callback), and the
// device is closed again when the clip is full.
#include "engine/audio/Microphone.h"

#include <cstdint>

namespace ocels {

class SdlMicrophone final : public MicrophoneService {
public:
    SdlMicrophone() = default;
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    std::shared_ptr<AudioClip> Start(int seconds, int frequency, std::string& error) override;
    void Pump() override;
    bool IsRecording() const override { return device_ != 0; }
    void End() override;

private:
    uint32_t device_ = 0;
    bool audioStarted_ = false;
    ClipFiller filler_;
};

}  // namespace ocels
