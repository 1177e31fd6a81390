#pragma once
// A potion bottle, drunk by tapping it. Its kind (0 or 1) is drawn when the level starts
// and only its colour tells it. A drunk bottle goes for good, except in the Endless mode,
// where it hides and comes back once, 60 s or more later, the player is on another floor.
#include "props/Interactable.h"

namespace ocels {

class Collider;
class MeshRenderer;

class Potion : public Interactable {
    OCELS_COMPONENT(Potion)
public:
    static constexpr const char* kTag = "Potion";
    // How long a hidden bottle waits between looks at the player's floor.
    static constexpr float kRefillCheck = 60.0f;

    int id = 0;                     // the kind, drawn by the potion manager
    bool isEndlessModeActive = false;
    MeshRenderer* meshRenderer = nullptr;  // taken at start in the Endless mode
    Collider* potionCollider = nullptr;

    // Drinks it.
    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    // Whether a drunk bottle is hidden and waiting to come back.
    bool refilling() const { return refilling_; }

protected:
    void Start() override;

private:
    Task Refill();
    void SetShown(bool shown);

    bool refilling_ = false;
};

}  // namespace ocels
