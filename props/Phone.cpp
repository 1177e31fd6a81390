/*
 * Runs one timer per visit: entering starts a 15 s wait that ends in the ring and an enabled
 * handset, and leaving cancels the wait and disables the handset.
 */
#include "props/Phone.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "rules/GlobalState.h"
#include "rules/Utils.h"

namespace ocels {

void Phone::Start() {
    if (phoneCollider) phoneCollider->SetEnabled(false);
}

void Phone::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !firstTime) return;
    if (GlobalState::enemy != Enemy::Rizuzi || GlobalState::mode != Mode::STANDARD) return;
    // Ends an earlier wait first, so that two timers can't ring for one visit.
    StopCoroutine(callCoroutine);
    callCoroutine = StartCoroutine(Ring());
}

void Phone::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    StopCoroutine(callCoroutine);
    if (phoneCollider) phoneCollider->SetEnabled(false);
}

Task Phone::Ring() {
    co_await Utils::GetDelay(kRingAfter);
    Audio::PlaySound3DAtTransform("fx", transform(), "telephonering");
    if (phoneCollider) phoneCollider->SetEnabled(true);
}

}  // namespace ocels
