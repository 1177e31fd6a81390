/*
 * Turns a tapped portrait and announces the choice; a reset undoes both. Turn only toggles
 * isRotated, so a reset relies on the portrait having been turned once since the last one.
 */
#include "props/Portrait.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "props/JournalUnlock.h"
#include "rules/Messages.h"

namespace ocels {

void Portrait::Start() {
    mesh = GetComponent<MeshRenderer>();
    startRotation = transform().rotation();
    Observe(Messages::RESET_PORTRAITS, [this] { Reset(); });
}

void Portrait::Clicked() {
    JournalUnlock::IfLocked(journalEntry);
    // Look and layer change before the post, so a reset set off by it isn't overwritten; its Turn
    // and the one below then cancel out.
    if (mesh && nonInteractable) mesh->SetSharedMaterial(nonInteractable);
    gameObject().layer = Layers::NameToLayer("Default");
    MessageBus::Post(Messages::PORTRAIT_CHOSEN, portraitIndex);
    Turn();
    InteractionEnd();
}

void Portrait::Reset() {
    if (mesh && interactable) mesh->SetSharedMaterial(interactable);
    gameObject().layer = Layers::Interactable;
    Turn();
}

void Portrait::Turn() {
    const glm::quat turned = endRotation ? endRotation->rotation() : startRotation;
    // A portrait reset while still turning swings back from where it is.
    const glm::quat from = transform().rotation();
    const glm::quat to = isRotated ? startRotation : turned;
    isRotated = !isRotated;
    StopCoroutine(turning_);
    turning_ = StartCoroutine(Turning(from, to));
}

Task Portrait::Turning(glm::quat from, glm::quat to) {
    for (float t = 0.0f; t < kTurnSeconds; t += Time::deltaTime()) {
        // Twice t reaches 1 at 0.5 s, so the factor has to change together with kTurnSeconds.
        transform().SetRotation(glm::slerp(from, to, std::min(1.0f, 2.0f * t)));
        co_await NextFrame();
    }
    transform().SetRotation(to);
}

}  // namespace ocels
