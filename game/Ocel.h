#pragma once
// An ocel pickup, taken by tapping it. It goes for good, except in the Endless mode, where
// it hides and comes back once, a minute or more later, the player is on another floor.
#include "props/Interactable.h"

namespace ocels {

class Collider;
class MeshRenderer;

class Ocel : public Interactable {
    OCELS_COMPONENT(Ocel)
public:
    // How long a hidden pickup waits between looks at the player's floor.
    static constexpr float kRespawnCheck = 60.0f;

    // Set in the scene.
    MeshRenderer* meshRenderer = nullptr;
    Collider* ocelCollider = nullptr;

    // Takes the pickup.
    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    // Whether a taken pickup is hidden and waiting to come back.
    bool respawning() const { return respawning_; }

private:
    Task Respawn();
    void SetShown(bool shown);

    bool respawning_ = false;
};

}  // namespace ocels
