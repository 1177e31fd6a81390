#include "monsters/BlackoutIfSameFloor.h"

#include "effects/BlackoutManager.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "rules/Messages.h"

namespace ocels {

void BlackoutIfSameFloor::Awake() {
    Observe<bool>(Messages::ENEMY_ON_THE_SAME_FLOOR, [this](bool same) {
        sameFloor_ = same;
        if (!same) BlackoutManager::Instance().On();
    });
}

void BlackoutIfSameFloor::Update() {
    if (!sameFloor_) return;
    float now = Time::time();
    if (now - lastChange_ <= wait_) return;
    if (Random::value() < 0.5f) BlackoutManager::Instance().Off();
    else BlackoutManager::Instance().On();
    lastChange_ = now;
    wait_ = Random::Range(kMinFlicker, kMaxFlicker);
}

}  // namespace ocels
