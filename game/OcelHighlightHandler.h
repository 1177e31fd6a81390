#pragma once
// Flashes the ocel icon when an ocel comes in, and the meat icon when the Dog's meat is
// picked up (the meat icon is only there in a game with the Dog).
#include "engine/core/Component.h"

namespace ocels {

class Animator;

class OcelHighlightHandler : public Component {
    OCELS_COMPONENT(OcelHighlightHandler)
public:
    static constexpr const char* kTrigger = "highlight";

    // Set in the scene.
    Animator* animator = nullptr;
    Animator* meatAnimator = nullptr;

protected:
    void Awake() override;

private:
    void Highlight(Animator* which);
};

}  // namespace ocels
