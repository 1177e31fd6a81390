#include "props/Suitcase.h"

#include "menus/JournalData.h"
#include "rules/Messages.h"

namespace ocels {

void Suitcase::Clicked() {
    if (const JournalData* entry = JournalData::Named(suitcase); entry && !entry->IsUnlocked()) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, entry->GetShortText());
        entry->Unlock();
    }
    Cupboard::Clicked();
}

}  // namespace ocels
