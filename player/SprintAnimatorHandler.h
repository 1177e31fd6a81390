#pragma once
// Draws attention to the sprint button: the animator trigger "highlight" when a speed
// effect starts.
#include "engine/anim/Animator.h"
#include "engine/core/ObjectRef.h"

namespace ocels {

class SprintAnimatorHandler : public Component {
    OCELS_COMPONENT(SprintAnimatorHandler)
public:
    static constexpr const char* kTrigger = "highlight";

    // The sprint button's animator; the one on this object when the scene sets none.
    ComponentRef<Animator> animator;

protected:
    void Awake() override;

private:
    void Highlight();
};

}  // namespace ocels
