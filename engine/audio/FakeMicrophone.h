#pragma once
// A microphone a test controls: present or missing, it "hears" a steady tone and fills the
// whole clip at once. A test installs it with ScopedEngineServices.
#include "engine/audio/Microphone.h"

#include <algorithm>

namespace ocels {

class FakeMicrophone final : public MicrophoneService {
public:
    FakeMicrophone() = default;
    FakeMicrophone(const FakeMicrophone&) = delete;
    FakeMicrophone& operator=(const FakeMicrophone&) = delete;

    std::shared_ptr<AudioClip> Start(int seconds, int frequency, std::string& error) override {
        ++starts;
        if (!connected) {
            error = "no microphone is connected";
            return nullptr;
        }
        lastSeconds = seconds;
        lastFrequency = frequency;
        auto clip = ClipFiller::SilentClip(seconds, frequency);
        std::fill(clip->samples.begin(), clip->samples.end(), level);
        level += 0.125f;  // each recording sounds different
        return clip;
    }
    void Pump() override {}
    bool IsRecording() const override { return false; }
    void End() override {}

    bool connected = true;
    float level = 0.25f;
    int starts = 0;
    int lastSeconds = 0;
    int lastFrequency = 0;
};

}  // namespace ocels
