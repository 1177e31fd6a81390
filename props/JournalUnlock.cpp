#include "props/JournalUnlock.h"

#include "engine/audio/Audio.h"
#include "engine/core/Transform.h"
#include "engine/core/MessageBus.h"
#include "props/PropSeams.h"
#include "rules/Messages.h"

namespace ocels {

bool JournalUnlock::IfLocked(const std::string& entry, const Transform* paperAt) {
    if (entry.empty() || PropSeams::JournalIsUnlocked(entry)) return false;
    PropSeams::JournalUnlock(entry);
    MessageBus::Post(Messages::FEEDBACK_LABEL, PropSeams::JournalShortText(entry));
    if (paperAt) Audio::PlaySound3DAtTransform("fx", *paperAt, "paper");
    return true;
}

}  // namespace ocels
