#pragma once
// The monster's voice loop and the player's breathing: once the monster is awake, while
// it is on the player's floor it speaks every `interval` seconds, and when it is close
// the player breathes hard and the chase indicator blinks faster.
#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace ocels {

class Transform;

class EnemySounds : public Component {
    OCELS_COMPONENT(EnemySounds)
public:
    static constexpr float kBreathInterval = 2.0f;
    static constexpr float kCloseBlinking = 0.25f;
    static constexpr float kFarBlinking = 0.5f;

    std::string soundVariationName;            // the voice's sound group, by the object's name
    float interval = 0.0f;                     // seconds between voice lines
    Transform* playerT = nullptr;              // the heart
    Component* enemyCustomSounds = nullptr;    // set in the scene: the recorded voice's player
    Transform* enemyT = nullptr;               // set in the scene: where the voice sounds
    bool isActive = false;
    float lastMonsterSoundStart = 0.0f;
    float lastBreathSoundStart = 0.0f;


    // One frame of a monster's voice at `enemy` while it is on the player's floor: `group`
    // every `interval` seconds, and when it is close the chase indicator's quicker blink
    // and the player's breath at `player` every 2 s. The times of the last voice and
    // breath are kept in `lastVoice` and `lastBreath`.
    static void Speak(const Transform& enemy, const Transform* player, std::string_view group, float interval,
                      float& lastVoice, float& lastBreath);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnGhostVision(bool on);
};

}  // namespace ocels
