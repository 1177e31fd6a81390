#include "props/Suitcase.h"

#include "props/JournalUnlock.h"

namespace ocels {

void Suitcase::Clicked() {
    JournalUnlock::IfLocked(suitcase);
    Cupboard::Clicked();
}

}  // namespace ocels
