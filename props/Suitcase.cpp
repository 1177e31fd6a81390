#include "props/Suitcase.h"

#include "props/PropSeams.h"
#include "rules/Messages.h"

namespace ocels {

void Suitcase::Clicked() {
    if (!PropSeams::JournalIsUnlocked(suitcase)) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, PropSeams::JournalShortText(suitcase));
        PropSeams::JournalUnlock(suitcase);
    }
    Cupboard::Clicked();
}

}  // namespace ocels
