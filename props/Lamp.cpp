#include "props/Lamp.h"

#include "effects/BlackoutManager.h"
#include "props/PropRandom.h"
#include "engine/core/Time.h"
#include "monsters/FloorManager.h"
#include "rules/Messages.h"

namespace ocels {

void Lamp::Start() {
    Observe<bool>(Messages::ENEMY_ON_THE_SAME_FLOOR, [this](bool same) {
        isEnemyOnTheSameFloor = same && FloorManager::Instance().GetPlayerFloor() == kFlickerFloor;
        if (!isEnemyOnTheSameFloor) BlackoutManager::Instance().On();
    });
}

void Lamp::Update() {
    if (!isEnemyOnTheSameFloor) return;
    // The floor message comes only when the monster and the player stop or start sharing a
    // floor: one that goes down the stairs with the monster leaves the top floor's flicker.
    if (FloorManager::Instance().GetPlayerFloor() != kFlickerFloor) {
        isEnemyOnTheSameFloor = false;
        BlackoutManager::Instance().On();
        return;
    }
    if (Time::time() - lastCheckTime <= randomTime) return;
    if (PropRandom::value() < 0.5f) BlackoutManager::Instance().Off();
    else BlackoutManager::Instance().On();
    lastCheckTime = Time::time();
    randomTime = PropRandom::Range(0.02f, 0.03f);
}

}  // namespace ocels
