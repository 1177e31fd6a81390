#include "props/ShakingItem.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "props/PropRandom.h"
#include "engine/core/Time.h"
#include "monsters/FloorManager.h"
#include "rules/Messages.h"

#include <cmath>

namespace ocels {

void ShakingItem::Awake() {
    initialRotation = transform().rotation();
    initialPosition = transform().position();
}

void ShakingItem::Start() {
    Observe<bool>(Messages::ENEMY_ON_THE_SAME_FLOOR, [this](bool same) {
        FloorManager& floors = FloorManager::Instance();
        if (same && floors.GetPlayerFloor() == floors.GetFloor(transform().position())) {
            isShaking = true;
            isInInitialPosition = false;
        } else {
            isShaking = false;
        }
    });
}

void ShakingItem::Update() {
    const float now = Time::time();
    if (isShaking) {
        if (now - lastCheckTime <= randomTime) return;
        randomTime = static_cast<float>(PropRandom::Range(15, 25)) / 10.0f;
        StopCoroutine(shake_);
        shake_ = StartCoroutine(Shake(randomTime));
        const char* group = FloorManager::Instance().IsEnemyClose() ? kCloseGroup : kFarGroup;
        if (Audio::ActiveVoices(group) < Audio::TotalVoices(group)) Audio::PlaySound3DAtTransform(group, transform());
        lastCheckTime = now;
    } else if (!isInInitialPosition && now - lastCheckTime >= randomTime) {
        StopCoroutine(shake_);
        transform().SetRotation(initialRotation);
        transform().SetPosition(initialPosition);
        isInInitialPosition = true;
    }
}

// Jittering turns about the rest pose, dying away over the shake. The jitter is a sum of
// quick waves, not the game's random numbers: a rattling vase must not change what the
// rest of the game draws.
Task ShakingItem::Shake(float seconds) {
    for (float t = 0.0f; t < seconds; t += Time::deltaTime()) {
        const float fade = 1.0f - t / seconds;
        const glm::vec3 wave{std::sin(t * 71.0f) * std::cos(t * 23.0f), std::sin(t * 53.0f + 1.3f) * std::cos(t * 17.0f),
                             std::sin(t * 61.0f + 2.1f)};
        const glm::vec3 degrees = wave * kStrength;
        transform().SetRotation(glm::quat(glm::radians(degrees * fade)) * initialRotation);
        co_await NextFrame();
    }
    transform().SetRotation(initialRotation);
}

}  // namespace ocels
