#pragma once
// A thing in the level with a story (a picture, a book, a globe): tapping it says its line,
// reads it into the journal and leaves it as looked at. One looked at in an earlier game
// stays so.
#include "menus/JournalData.h"
#include "props/Interactable.h"

#include <memory>

namespace ocels {

class Material;

class JournalInteraction : public Interactable {
    OCELS_COMPONENT(JournalInteraction)
public:
    const JournalData* journalEntry = nullptr;                // set in the scene
    std::shared_ptr<Material> materialAfterInteraction;       // optional

    void Clicked() override;
    // Out of the interaction layer, in its looked-at material.
    void MakeNotInteractable();

protected:
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace ocels
