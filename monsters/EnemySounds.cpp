#include "monsters/EnemySounds.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "monsters/Blink.h"
#include "monsters/FloorManager.h"
#include "monsters/MonsterRoster.h"
#include "monsters/PersistentCustomRizuziAudio.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void EnemySounds::Awake() {
    Observe(Messages::MONSTER_ACTIVATED, [this] { isActive = true; });
    Observe<bool>(Messages::GHOST_VISION, [this](bool on) { OnGhostVision(on); });
    // An object the roster does not know stays silent.
    if (const MonsterKind* kind = MonsterRoster::ForObjectName(gameObject().name)) {
        soundVariationName = kind->voiceGroup;
        interval = kind->voiceInterval;
    }
    if (!enemyT) enemyT = &transform();
}

void EnemySounds::OnEnable() {
    if (GlobalState::enemy == Enemy::Custom && enemyCustomSounds &&
        PersistentCustomRizuziAudio::GetCustomRizuziSound()) {
        enemyCustomSounds->SetEnabled(true);
        SetEnabled(false);
        return;
    }
    if (GameObject* heart = PlayerManager::Instance().Heart()) playerT = &heart->transform;
}

void EnemySounds::Update() {
    if (!isActive || soundVariationName.empty() || !enemyT) return;
    Speak(*enemyT, playerT, soundVariationName, interval, lastMonsterSoundStart, lastBreathSoundStart);
}

void EnemySounds::Speak(const Transform& enemy, const Transform* player, std::string_view group, float interval,
                        float& lastVoice, float& lastBreath) {
    FloorManager& floors = FloorManager::Instance();
    if (floors.GetFloor(enemy.position()) != floors.playerFloor) return;
    float now = Time::time();
    if (now - lastVoice > interval) {
        Audio::PlaySound(group, {}, 1.0f, enemy.position());
        lastVoice = now;
    }
    if (floors.IsEnemyClose()) {
        Blink::Instance().blinkingInterval = kCloseBlinking;
        if (now - lastBreath > kBreathInterval && player) {
            Audio::PlaySound("breathe", {}, 1.0f, player->position());
            lastBreath = now;
        }
    } else {
        Blink::Instance().blinkingInterval = kFarBlinking;
    }
}

void EnemySounds::OnGhostVision(bool on) {
    if (!isActive || soundVariationName.empty()) return;
    // Looking through the monster's eyes, the player hears it at once.
    if (on && enemyT) Audio::PlaySound(soundVariationName, {}, 1.0f, enemyT->position());
    else if (!on) Audio::StopAllOfSound(soundVariationName);
}

}  // namespace ocels
