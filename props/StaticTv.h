#pragma once
// An old television that crackles with static and flickers the lights while the player
// stands within 2 m of it, and also while the monster shares the floor of a player on
// the first floor.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;

class StaticTv : public Component {
    OCELS_COMPONENT(StaticTv)
public:
    static constexpr float kNear = 2.0f;

    GameObject* staticScreen = nullptr;  // set in the scene
    bool isStaticOn = false;
    float lastCheckTime = 0.0f;
    float randomTime = 0.0f;
    GameObject* player = nullptr;        // tagged "Player", taken at start
    float dist = 0.0f;                   // measured the frame before

protected:
    void Start() override;
    void Update() override;

private:
    void StaticOn();
    void StaticOff();

    bool monsterNear_ = false;  // the floor message's static
};

}  // namespace ocels
