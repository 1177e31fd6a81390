#include "props/JournalEntry.h"

#include "engine/physics/Collider.h"
#include "rules/Messages.h"

namespace ocels {

void JournalEntry::Awake() {
    Interactable::Awake();
    if (!jorunalEntry) jorunalEntry = &JournalData::Of(entryId);
    Observe<std::string>(Messages::JOURNAL_ENTRY_UNLOCKED, [this](const std::string& name) {
        if (name == ToString(entryId)) DisableCollider();
    });
}

void JournalEntry::Clicked() {
    if (jorunalEntry) jorunalEntry->Unlock();
    DisableCollider();
    InteractionEnd();
}

void JournalEntry::DisableCollider() {
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
}

}  // namespace ocels
