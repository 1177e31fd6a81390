#pragma once
// A note lying in the level: tapping it reads it into the journal (for good), and a note
// already read, here or anywhere else, can no longer be picked.
#include "menus/JournalData.h"
#include "props/Interactable.h"

namespace ocels {

class JournalEntry : public Interactable {
    OCELS_COMPONENT(JournalEntry)
public:
    const JournalData* jorunalEntry = nullptr;  // set in the scene
    JournalEntryId entryId = JournalEntryId::BASEMENT_KEY;

    void Clicked() override;

protected:
    void Awake() override;

private:
    void DisableCollider();
};

}  // namespace ocels
