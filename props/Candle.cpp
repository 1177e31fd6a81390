#include "props/Candle.h"

#include "engine/audio/Audio.h"
#include "engine/render/ParticleSystem.h"
#include "rules/Utils.h"

namespace ocels {

void Candle::Clicked() {
    InteractionEnd();
    if (!isBlown) StartCoroutine(BlowOut());
}

Task Candle::BlowOut() {
    isBlown = true;
    if (fire) fire->Stop(true);
    Audio::PlaySound3DAtTransform("fx", transform(), "candleBreath");
    co_await Utils::GetDelay(0.5f);
    co_await Utils::GetDelay(3.0f);
    if (fire) fire->Play();
    co_await Utils::GetDelay(0.5f);
    isBlown = false;
}

}  // namespace ocels
