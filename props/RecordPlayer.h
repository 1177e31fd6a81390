#pragma once
// The gramophone's turntable: while it plays the arm swings onto the record and the record
// speeds up to its turning speed; when it stops the arm swings back and the record slows
// to a stop. Modes: 0 stopped, 1 starting, 2 playing, 3 stopping.
#include "engine/core/Component.h"

namespace ocels {

class Transform;

class RecordPlayer : public Component {
    OCELS_COMPONENT(RecordPlayer)
public:
    static constexpr float kArmSpeed = 30.0f;   // degrees a second
    static constexpr float kArmOn = 30.0f;      // degrees, over the record
    static constexpr float kSpinUp = 80.0f;     // degrees a second, each second

    bool recordPlayerActive = false;
    Transform* disc = nullptr;  // the child "teller"
    Transform* arm = nullptr;   // the child "arm"
    int mode = 0;
    float armAngle = 0.0f, discAngle = 0.0f, discSpeed = 0.0f;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ocels
