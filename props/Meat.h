#pragma once
// A piece of meat for the Dog, lying in the level or thrown by the player: tapped, it goes
// into the stock. Pieces lying in the level exist only in games with the Dog.
#include "props/Interactable.h"

namespace ocels {

class Meat : public Interactable {
    OCELS_COMPONENT(Meat)
public:
    // Set in the scene: the object hidden when the piece is taken.
    GameObject* parent = nullptr;
    // Cleared once the Dog goes for a thrown piece.
    bool canBeCollected = true;
    // A piece lying in the level: hidden unless the Dog plays. A thrown piece is made
    // only in the Dog's games, after the selection has come to read Rizuzi, so it skips
    // the check.
    bool onlyWithTheDog = true;

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }

protected:
    void OnEnable() override;

private:
    bool enabledBefore_ = false;
};

}  // namespace ocels
