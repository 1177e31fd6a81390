#pragma once
// The journal's entries for things found rather than read: the Mansion's basement key, and
// the Hospital's potions, each unlocked by the first time it turns up in a game.
#include "engine/core/Component.h"
#include "menus/JournalData.h"

#include <vector>

namespace ocels {

class JournalCollectibles : public Component {
    OCELS_COMPONENT(JournalCollectibles)
public:
    const JournalData* basementKey = &JournalData::Of(JournalEntryId::BASEMENT_KEY);
    const JournalData* cloak = &JournalData::Of(JournalEntryId::POTION_INVISIBLE);
    const JournalData* speed = &JournalData::Of(JournalEntryId::POTION_SPEED);
    const JournalData* moreOcels = &JournalData::Of(JournalEntryId::POTION_MORE_OCELS);
    const JournalData* transparency = &JournalData::Of(JournalEntryId::POTION_TRANSPARENCY);
    const JournalData* drunk = &JournalData::Of(JournalEntryId::POTION_DRUNK);
    const JournalData* blind = &JournalData::Of(JournalEntryId::POTION_BLIND);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Unlocks `entry` on the first `kind` message, then stops listening for it.
    template <class Kind>
    void UnlockOnFirst(Kind kind, const JournalData* entry, bool withFlag);
    std::vector<ListenerId> listeners_;
};

}  // namespace ocels
