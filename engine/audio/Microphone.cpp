#include "engine/audio/Microphone.h"

#include <algorithm>

namespace ocels {

namespace {
MicrophoneService* s_microphone = nullptr;
}  // namespace

MicrophoneService& MicrophoneService::Current() {
    static NoMicrophone none;
    return s_microphone ? *s_microphone : none;
}

void MicrophoneService::SetCurrent(MicrophoneService* service) { s_microphone = service; }
MicrophoneService* MicrophoneService::installed() { return s_microphone; }

std::shared_ptr<AudioClip> ClipFiller::SilentClip(int seconds, int frequency) {
    const size_t count = static_cast<size_t>(std::max(seconds, 0)) * static_cast<size_t>(std::max(frequency, 1));
    return AudioClip::FromSamples("microphone", std::vector<float>(count, 0.0f), frequency, 1);
}

bool ClipFiller::Append(const float* samples, size_t count) {
    if (Full()) return true;
    const size_t n = std::min(count, clip_->samples.size() - written_);
    std::copy(samples, samples + n, clip_->samples.begin() + static_cast<std::ptrdiff_t>(written_));
    written_ += n;
    return Full();
}

}  // namespace ocels
