#pragma once
// A trigger volume of the tutorial: when the player walks into it, the tutorial shows its
// tip about tapping props, and the volume switches itself off so it fires once.
#include "engine/core/Component.h"

namespace ocels {

class TutorialInteractionCollider : public Component {
    OCELS_COMPONENT(TutorialInteractionCollider)
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
