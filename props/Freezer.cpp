#include "props/Freezer.h"

#include "props/JournalUnlock.h"

namespace ocels {

void Freezer::Awake() {
    Cupboard::Awake();
    soundGroupName = "freezer";
}

void Freezer::Clicked() {
    Cupboard::Clicked();
    JournalUnlock::IfLocked(journalEntry, &transform());
}

}  // namespace ocels
