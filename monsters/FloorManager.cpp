#include "monsters/FloorManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/level/LoadedLevel.h"
#include "monsters/MonsterMath.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void FloorManager::Awake() {
    const LoadedLevel* level = LoadedLevel::Of(scene());
    if (level && level->data && level->data->floors) {
        floor1 = level->data->floors->x;
        floor2 = level->data->floors->y;
    }
}

int FloorManager::GetFloor(float height) const {
    if (height < floor1) return 0;
    if (height < floor2) return 1;
    return 2;
}

namespace {
Transform* byName(const Scene& scene, std::string_view name) {
    GameObject* o = scene.FindIncludingInactive(name);
    return o ? &o->transform : nullptr;
}
}  // namespace

void FloorManager::OnEnable() {
    if (GameObject* cam = PlayerManager::Instance().PlayerCamera()) playerT = &cam->transform;
    if (GameObject* enemy = scene().FindWithTag("Enemy")) ene = &enemy->transform;
    if (!rizuziT) rizuziT = byName(scene(), "Enemy_Rizuzi");
    if (!charlieT) charlieT = byName(scene(), "Enemy_Charlie");
    if (!dogT) dogT = byName(scene(), "Enemy_Dog");
}

void FloorManager::Update() {
    // Only during the first 0.1 s of a level: after it the selection reads Rizuzi.
    if (GlobalState::enemy == Enemy::Sandbox) return;
    float now = Time::time();
    if (now - lastCheckTime > kFloorUpdateInterval) {
        if (playerT) playerFloor = GetFloor(playerT->position());
        if (rizuziT) rizuziFloor = GetFloor(rizuziT->position());
        if (charlieT) charlieFloor = GetFloor(charlieT->position());
        if (dogT) dogFloor = GetFloor(dogT->position());
        lastCheckTime = now;
    }
    if (now - lastCheckIfTheSameFloor > kSameFloorInterval) {
        isEnemyOnTheSameFloor = SameFloorForSelection();
        // Reported on change only, so a level that starts apart posts nothing.
        if (isEnemyOnTheSameFloor != wasEnemyOnSameFloor)
            MessageBus::Post(Messages::ENEMY_ON_THE_SAME_FLOOR, isEnemyOnTheSameFloor);
        wasEnemyOnSameFloor = isEnemyOnTheSameFloor;
        lastCheckIfTheSameFloor = now;
    }
}

bool FloorManager::SameFloorForSelection() const {
    switch (GlobalState::enemy) {
        case Enemy::Rizuzi:
        case Enemy::Custom: return rizuziFloor == playerFloor;
        case Enemy::Charlie: return charlieFloor == playerFloor;
        case Enemy::Dog: return dogFloor == playerFloor;
        case Enemy::Double: return charlieFloor == playerFloor || rizuziFloor == playerFloor;
        default: return false;
    }
}

bool FloorManager::IsEnemyClose() const {
    if (!playerT) return false;
    const glm::vec3 at = playerT->position();
    auto within = [&at](const Transform* t) {
        return t && DistanceSquared(t->position(), at) < kCloseDistance * kCloseDistance;
    };
    switch (GlobalState::enemy) {
        case Enemy::Dog: return within(dogT);
        case Enemy::Charlie: return within(charlieT);
        case Enemy::Double: return within(rizuziT) || within(charlieT);
        case Enemy::Doctor: return false;
        // Rizuzi, the custom monster, a level without one and the further kinds.
        default: return within(rizuziT) || within(ene);
    }
}

}  // namespace ocels
