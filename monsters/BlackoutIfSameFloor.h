#pragma once
// Makes the level's lights flicker while the monster is on the player's floor: every
// 20 to 30 ms the lights go on or off at random. When the monster leaves, they stay on.
#include "engine/core/Component.h"

namespace ocels {

class BlackoutIfSameFloor : public Component {
    OCELS_COMPONENT(BlackoutIfSameFloor)
public:
    static constexpr float kMinFlicker = 0.02f;
    static constexpr float kMaxFlicker = 0.03f;

    bool sameFloor() const { return sameFloor_; }

protected:
    void Awake() override;
    void Update() override;

private:
    bool sameFloor_ = false;
    float lastChange_ = 0.0f;
    float wait_ = kMinFlicker;
};

}  // namespace ocels
