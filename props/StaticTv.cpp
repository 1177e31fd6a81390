#include "props/StaticTv.h"

#include "effects/BlackoutManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "props/PropRandom.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "monsters/FloorManager.h"
#include "rules/Messages.h"

#include <glm/glm.hpp>

namespace ocels {

void StaticTv::Start() {
    player = scene().FindWithTag("Player");
    // Measured now, so a set across the house does not crackle for the level's first frame.
    if (player) dist = glm::distance(transform().position(), player->transform.position());
    if (staticScreen) staticScreen->SetActive(false);
    Observe<bool>(Messages::ENEMY_ON_THE_SAME_FLOOR, [this](bool same) {
        monsterNear_ = same && FloorManager::Instance().GetPlayerFloor() == 1;
        if (monsterNear_) StaticOn();
        else if (!(dist < kNear)) StaticOff();
    });
}

void StaticTv::StaticOn() {
    isStaticOn = true;
    // Asked every frame near the set: the variation's one looping voice keeps it to one
    // crackle at a time.
    Audio::PlaySound3DAtTransform("fx", transform(), "static");
}

void StaticTv::StaticOff() {
    // Only a television that was crackling puts the lights back: one that stands quiet must
    // not fight the flicker of the monster's floor or the thunder every frame.
    if (!isStaticOn) return;
    isStaticOn = false;
    Audio::StopSoundGroupOfTransform(transform(), "fx");
    BlackoutManager::Instance().On();
    if (staticScreen) staticScreen->SetActive(false);
}

void StaticTv::Update() {
    if (dist < kNear || monsterNear_) StaticOn();
    else StaticOff();
    if (player) dist = glm::distance(transform().position(), player->transform.position());
    if (!isStaticOn || Time::time() - lastCheckTime <= randomTime) return;
    const bool screen = PropRandom::value() < 0.5f;
    if (staticScreen) staticScreen->SetActive(screen);
    if (screen) BlackoutManager::Instance().Off();
    else BlackoutManager::Instance().On();
    lastCheckTime = Time::time();
    randomTime = PropRandom::Range(0.02f, 0.03f);
}

}  // namespace ocels
