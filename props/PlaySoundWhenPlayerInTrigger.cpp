/*
 * Runs a loop of waiting and sounding from the moment the player enters until the player leaves.
 * The wait comes first, so a visit shorter than the drawn time stays silent.
 */
#include "props/PlaySoundWhenPlayerInTrigger.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "rules/Utils.h"

#include <algorithm>

namespace ocels {

void PlaySoundWhenPlayerInTrigger::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Stopped first so that a second enter without an exit leaves one loop running, not two.
    StopCoroutine(repeat_);
    repeat_ = StartCoroutine(Repeat());
}

void PlaySoundWhenPlayerInTrigger::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) StopCoroutine(repeat_);
}

Task PlaySoundWhenPlayerInTrigger::Repeat() {
    while (true) {
        // At least a second apart, however the scene set the range.
        const int seconds = std::max(1, Random::Range(intervalMin, intervalMax));
        co_await Utils::GetDelay(static_cast<float>(seconds));
        Audio::PlaySound3DAtTransform(variationName, transform());
    }
}

}  // namespace ocels
