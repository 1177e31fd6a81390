#include "props/JournalUnlock.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/MessageBus.h"
#include "engine/core/Transform.h"
#include "menus/JournalData.h"
#include "rules/Messages.h"

namespace ocels {

bool JournalUnlock::IfLocked(const std::string& entry, const Transform* paperAt) {
    if (entry.empty()) return false;
    const JournalData* data = JournalData::Named(entry);
    if (!data) {
        Log::Error("'" + entry + "' is no journal entry");
        return false;
    }
    if (data->IsUnlocked()) return false;
    MessageBus::Post(Messages::FEEDBACK_LABEL, data->GetShortText());
    // The page rustles at the prop before the journal rustles its own at the player: "paper"
    // has one voice, so the one heard is the prop's.
    if (paperAt) Audio::PlaySound3DAtTransform("fx", *paperAt, "paper");
    data->Unlock();
    return true;
}

}  // namespace ocels
