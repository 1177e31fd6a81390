#include "menus/JournalCollectibles.h"

#include "engine/core/MessageBus.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

#include <memory>

namespace ocels {

template <class Kind>
void JournalCollectibles::UnlockOnFirst(Kind kind, const JournalData* entry, bool withFlag) {
    if (!entry || entry->IsUnlocked()) return;
    auto id = std::make_shared<ListenerId>(0);
    auto once = [entry, id] {
        if (!*id) return;
        MessageBus::RemoveListener(*id);
        *id = 0;
        if (!entry->IsUnlocked()) entry->Unlock();
    };
    // The potion effects say on or off; the key's message carries nothing.
    *id = withFlag ? MessageBus::AddListener<bool>(kind, [once](bool) { once(); }) : MessageBus::AddListener(kind, once);
    listeners_.push_back(*id);
}

void JournalCollectibles::Awake() {
    if (GlobalState::level == Level::Mansion) {
        UnlockOnFirst(Messages::BASEMENT_KEY_FOUND, basementKey, false);
    } else if (GlobalState::level == Level::Hospital) {
        UnlockOnFirst(Messages::CLOAK_EFFECT, cloak, true);
        UnlockOnFirst(Messages::SPRINT_EFFECT, speed, true);
        UnlockOnFirst(Messages::EXTRA_OCELS_EFFECT, moreOcels, false);
        UnlockOnFirst(Messages::BAGS_VISION_EFFECT, transparency, true);
        UnlockOnFirst(Messages::DRUNK_EFFECT, drunk, true);
        UnlockOnFirst(Messages::LIMITED_VISION_EFFECT, blind, true);
    }
}

void JournalCollectibles::OnDestroy() {
    for (ListenerId id : listeners_) MessageBus::RemoveListener(id);
}

}  // namespace ocels
