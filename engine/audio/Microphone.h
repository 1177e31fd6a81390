#pragma once
// Recording from the microphone: a few seconds of mono sound into a clip that fills as the
// sound comes in. The desktop front end installs the sound card's capture (SdlMicrophone);
// with nothing installed there is no microphone and a recording fails with a reason;
// tests install FakeMicrophone through ScopedEngineServices.
#include "engine/audio/AudioClip.h"

#include <memory>
#include <string>

namespace ocels {

class MicrophoneService {
public:
    virtual ~MicrophoneService() = default;
    // Starts recording `seconds` at `frequency` from the default capture device into a new
    // clip of that length (silent where nothing came in yet). Null, with the reason in
    // `error`, when there is no device to record from. A recording running is ended first.
    virtual std::shared_ptr<AudioClip> Start(int seconds, int frequency, std::string& error) = 0;
    // Moves what was captured since the last call into the clip; the recording ends by
    // itself once the clip is full. Called once a frame by whoever records.
    virtual void Pump() = 0;
    virtual bool IsRecording() const = 0;
    // Ends the recording; what was captured stays in the clip.
    virtual void End() = 0;

    // The installed service, or one without a microphone.
    static MicrophoneService& Current();
    // Installs `service` (not owned); null goes back to no microphone.
    static void SetCurrent(MicrophoneService* service);
    static MicrophoneService* installed();
};

// The clip a recording fills, and how far it is filled.
class ClipFiller {
public:
    // A silent clip of `seconds` at `frequency`, mono.
    static std::shared_ptr<AudioClip> SilentClip(int seconds, int frequency);

    void Begin(std::shared_ptr<AudioClip> clip) {
        clip_ = std::move(clip);
        written_ = 0;
    }
    // Copies as many of `count` samples as still fit; true when the clip is full.
    bool Append(const float* samples, size_t count);
    bool Full() const { return !clip_ || written_ >= clip_->samples.size(); }
    void Reset() { clip_.reset(); }

private:
    std::shared_ptr<AudioClip> clip_;
    size_t written_ = 0;
};

// No capture device at all: what a machine without a microphone, or a headless run, has.
class NoMicrophone final : public MicrophoneService {
public:
    std::shared_ptr<AudioClip> Start(int, int, std::string& error) override {
        error = "no microphone is connected";
        return nullptr;
    }
    void Pump() override {}
    bool IsRecording() const override { return false; }
    void End() override {}
};

}  // namespace ocels
