#include "player/SprintAnimatorHandler.h"

#include "rules/Messages.h"

namespace ocels {

void SprintAnimatorHandler::Awake() {
    if (!animator.get()) animator = GetComponent<Animator>();
    Observe(Messages::SPRINT_EFFECT, [this] { Highlight(); });
    // The potion posts the form with a value; its sprint starting is worth the highlight too.
    Observe<bool>(Messages::SPRINT_EFFECT, [this](bool start) {
        if (start) Highlight();
    });
}

void SprintAnimatorHandler::Highlight() {
    if (Animator* a = animator.get()) a->SetTrigger(kTrigger);
}

}  // namespace ocels
