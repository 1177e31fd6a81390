#include "props/Bathroom.h"

#include "effects/BlackoutManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "rules/Utils.h"

namespace ocels {

void Bathroom::Clicked() {
    if (coll) coll->SetEnabled(false);
    InteractionEnd();
    StartCoroutine(Burst());
}

Task Bathroom::Burst() {
    BlackoutManager& lights = BlackoutManager::Instance();
    Audio::PlaySound3DAtTransform("fx", transform(), "bulb");
    // The dying bulb's stutter: off, then on and off again at these gaps, ending dark.
    constexpr float flicker[] = {0.15f, 0.2f, 0.35f, 0.1f, 0.2f, 0.23f};
    bool on = false;
    lights.Off();
    for (float gap : flicker) {
        co_await Utils::GetDelay(gap);
        on = !on;
        if (on) lights.On();
        else lights.Off();
    }
    co_await Utils::GetDelay(0.5f);
    Audio::StopSoundGroupOfTransform(transform(), "fx");
    Audio::PlaySound3DAtTransform("fx", transform(), "bulb_break");
    co_await Utils::GetDelay(1.0f);
    lights.On();
    if (sparks) sparks->SetActive(true);
    co_await Utils::GetDelay(1.0f);
    if (sparks) sparks->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace ocels
