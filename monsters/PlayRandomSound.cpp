#include "monsters/PlayRandomSound.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FootstepEffects.h"

namespace ocels {

void PlayRandomSound::OnEnable() {
    footsteps_ = StartCoroutine(Footsteps());
    StartCoroutine(Emit());
}

void PlayRandomSound::playesound() {
    StopCoroutine(footsteps_);
    footsteps_ = StartCoroutine(Footsteps());
}

Task PlayRandomSound::Footsteps() {
    co_await Wait(1.0f);
    if (!bn) co_return;
    if (auto* steps = GetComponent<FootstepEffects>()) steps->SetEnabled(true);
}

Task PlayRandomSound::Emit() {
    while (true) {
        co_await Wait(static_cast<float>(interval));
        Audio::PlaySound(variationName, {}, 0.5f, transform().position());
    }
}

}  // namespace ocels
