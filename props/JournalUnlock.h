#pragma once
// What a prop does when it unlocks its journal entry the first time it is used: the entry's
// short text is shown on the feedback line, the entry unlocked in the journal and, where the
// prop rustles, the "paper" sound played at the prop. An entry already unlocked (in this game
// or an earlier one) changes nothing; a name that is no entry is logged as an error.
#include <string>

namespace ocels {

class Transform;

class JournalUnlock {
public:
    JournalUnlock() = delete;

    // `entry` is the entry's name ("SUITCASE"). True when the entry was still locked (and is
    // unlocked now). An empty entry is none.
    static bool IfLocked(const std::string& entry, const Transform* paperAt = nullptr);
};

}  // namespace ocels
