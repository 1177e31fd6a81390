#include "props/RecordPlayer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace ocels {

void RecordPlayer::Awake() {
    disc = transform().Find("teller");
    arm = transform().Find("arm");
}

void RecordPlayer::Update() {
    // A record player standing still has nothing to turn.
    if (mode == 0 && !recordPlayerActive) return;
    const float dt = Time::deltaTime();
    switch (mode) {
        case 0:
            if (recordPlayerActive) mode = 1;
            break;
        case 1:
            if (!recordPlayerActive) {
                mode = 3;
                break;
            }
            armAngle += kArmSpeed * dt;
            if (armAngle >= kArmOn) {
                armAngle = kArmOn;
                mode = 2;
            }
            discAngle += discSpeed * dt;
            discSpeed += kSpinUp * dt;
            break;
        case 2:
            if (!recordPlayerActive) mode = 3;
            else discAngle += discSpeed * dt;
            break;
        case 3:
            if (recordPlayerActive) {
                mode = 1;
                break;
            }
            armAngle = std::max(0.0f, armAngle - kArmSpeed * dt);
            discAngle += discSpeed * dt;
            discSpeed = std::max(0.0f, discSpeed - kSpinUp * dt);
            if (armAngle == 0.0f && discSpeed == 0.0f) mode = 0;
            break;
        default: break;
    }
    if (arm) arm->SetLocalEulerAngles({0.0f, armAngle, 0.0f});
    if (disc) disc->SetLocalEulerAngles({0.0f, discAngle, 0.0f});
}

}  // namespace ocels
