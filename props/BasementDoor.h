#pragma once
// The locked door of a level's basement (one per level). Tapped before the key is found it
// says the player needs a key; the key takes it away, with `dd` (the basement's own blocker
// or decoration) when the level sets one.
#include "engine/core/ObjectRef.h"
#include "props/Interactable.h"

namespace ocels {

class BasementDoor : public Interactable {
    OCELS_COMPONENT(BasementDoor)
public:
    ObjectRef dd;  // set in the scene; may be absent

    // The level's basement door, or null.
    static BasementDoor* Current();

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }
    // The key was found: the door goes.
    void KeyFound();
};

}  // namespace ocels
