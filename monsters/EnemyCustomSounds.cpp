#include "monsters/EnemyCustomSounds.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "monsters/EnemyManager.h"
#include "monsters/EnemyParent.h"
#include "monsters/EnemySounds.h"
#include "monsters/PersistentCustomRizuziAudio.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void EnemyCustomSounds::OnEnable() {
    if (GlobalState::enemy != Enemy::Custom || setUp_) return;
    setUp_ = true;
    if (GameObject* heart = PlayerManager::Instance().Heart()) playerT = &heart->transform;
    Observe(Messages::MONSTER_ACTIVATED, [this] { isActive = true; });
    if (EnemyParent* monster = EnemyManager::Instance().CurrentEnemy()) enemyT = monster->raycastOrigin;
    if (!enemyT) enemyT = &transform();
    if (auto clip = PersistentCustomRizuziAudio::GetCustomRizuziSound())
        Audio::AddVariationFromClip(kGroup, kVariation, std::move(clip), 1.0f, 1.0f);
}

void EnemyCustomSounds::Update() {
    // The selection was read when it came on: 0.1 s into the game the level writes Rizuzi
    // over it, and the player's voice must go on all the same.
    if (!setUp_ || !isActive || !enemyT) return;
    EnemySounds::Speak(*enemyT, playerT, soundGroupName, interval, lastMonsterSoundStart, lastBreathSoundStart);
}

}  // namespace ocels
