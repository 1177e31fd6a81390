#pragma once
// The custom monster's own voice: the clip the player recorded, spoken like the monster's
// voice loop (every 3.3 s while it is on the player's floor, hard breathing when it is
// close). It does anything only in a game of the custom monster; EnemySounds switches it
// on in place of itself when a recording exists.
#include "engine/core/Component.h"


namespace ocels {

class Transform;

class EnemyCustomSounds : public Component {
    OCELS_COMPONENT(EnemyCustomSounds)
public:
    static constexpr const char* kGroup = "CustomRizuzi";
    static constexpr const char* kVariation = "customSound";
    static constexpr float kInterval = 3.3f;

    float interval = kInterval;
    float lastMonsterSoundStart = 0.0f;
    float lastBreathSoundStart = 0.0f;
    Transform* enemyT = nullptr;
    Transform* playerT = nullptr;
    const char* soundGroupName = kGroup;
    bool isActive = false;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool setUp_ = false;
};

}  // namespace ocels
