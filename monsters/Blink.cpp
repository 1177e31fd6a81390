#include "monsters/Blink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void Blink::Awake() {
    Observe<bool>(Messages::CHASE, [this](bool chasing) { OnChase(chasing); });
}

void Blink::OnChase(bool chasing) {
    if (GlobalState::enemy != Enemy::Double) {
        isChasing = chasing;
        return;
    }
    // Two monsters: the indicator stays on until the last chase ends.
    if (chasing) {
        ++monsterCounter;
        isChasing = true;
    } else {
        if (monsterCounter == 1) isChasing = false;
        --monsterCounter;
    }
}

void Blink::Update() {
    if (!run) return;
    if (!isChasing) {
        if (run->activeSelf()) run->SetActive(false);
        return;
    }
    if (Time::time() - t > blinkingInterval) {
        run->SetActive(!run->activeSelf());
        t = Time::time();
    }
}

}  // namespace ocels
