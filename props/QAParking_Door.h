#pragma once
// A sliding door driven by one animation clip: it plays forwards when the player walks
// into its trigger and backwards from wherever it got to when they walk out.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class LegacyAnimation;

class QAParking_Door : public Component {
    OCELS_COMPONENT(QAParking_Door)
public:
    // Set in the scene.
    LegacyAnimation* anim = nullptr;
    float AnimSpeed = 1.0f;

    std::string animName;  // the clip's name, taken when the level starts

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace ocels
