#include "game/OcelHighlightHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void OcelHighlightHandler::Awake() {
    Observe(Messages::EXTRA_OCELS_EFFECT, [this] { Highlight(animator); });
    Observe(Messages::OCEL_FOUND, [this] { Highlight(animator); });
    if (GlobalState::enemy == Enemy::Dog) {
        Observe(Messages::MEAT_COLLECTED, [this] { Highlight(meatAnimator); });
    } else if (meatAnimator) {
        meatAnimator->gameObject().SetActive(false);
    }
}

void OcelHighlightHandler::Highlight(Animator* which) {
    if (which) which->SetTrigger(kTrigger);
}

}  // namespace ocels
