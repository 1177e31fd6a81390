#include "props/JournalInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/core/MessageBus.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "rules/Messages.h"

namespace ocels {

void JournalInteraction::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (journalEntry && journalEntry->IsUnlocked()) MakeNotInteractable();
}

void JournalInteraction::Clicked() {
    if (journalEntry) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, journalEntry->GetShortText());
        journalEntry->Unlock();
    }
    MakeNotInteractable();
    InteractionEnd();
}

void JournalInteraction::MakeNotInteractable() {
    if (materialAfterInteraction)
        if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(materialAfterInteraction);
    gameObject().layer = Layers::Default;
}

}  // namespace ocels
