#include "engine/desktop/SdlMicrophone.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>

#include <vector>

namespace ocels {

SdlMicrophone::~SdlMicrophone() {
    End();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlMicrophone::Start(int seconds, int frequency, std::string& error) {
    End();
    if (!audioStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = std::string("the sound system cannot start: ") + SDL_GetError();
            return nullptr;
        }
        audioStarted_ = true;
    }
    if (SDL_GetNumAudioDevices(1) <= 0) {
        error = "no microphone is connected";
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued: the main thread dequeues
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts whatever the device gives into the format asked for.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        error = std::string("the microphone cannot be opened: ") + SDL_GetError();
        return nullptr;
    }
    auto clip = ClipFiller::SilentClip(seconds, frequency);
    filler_.Begin(clip);
    SDL_PauseAudioDevice(device_, 0);
    Log::Info("recording " + std::to_string(seconds) + " s from the microphone");
    return clip;
}

void SdlMicrophone::Pump() {
    if (device_ == 0) return;
    std::vector<float> buffer(4096);
    for (;;) {
        const Uint32 got = SDL_DequeueAudio(device_, buffer.data(), static_cast<Uint32>(buffer.size() * sizeof(float)));
        if (got == 0) break;
        if (filler_.Append(buffer.data(), got / sizeof(float))) {
            End();
            return;
        }
    }
}

void SdlMicrophone::End() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    filler_.Reset();
}

}  // namespace ocels
