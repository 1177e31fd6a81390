#pragma once
// The chase indicator: blinks while a monster chases the player, faster when the
// monster is close (EnemySounds sets the interval).
#include "rules/CustomSingleton.h"

namespace ocels {

class Blink : public CustomSingleton<Blink> {
    OCELS_COMPONENT(Blink)
public:
    GameObject* run = nullptr;      // set in the scene: the indicator
    bool isChasing = false;
    float blinkingInterval = 0.5f;  // seconds between toggles
    int monsterCounter = 0;         // chasing monsters, with two in the level
    float t = 0.0f;                 // time of the last toggle

    // A chase started (true) or ended (false).
    void OnChase(bool chasing);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ocels
