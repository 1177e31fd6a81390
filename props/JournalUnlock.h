#pragma once
// What a prop does when it unlocks its journal entry the first time it is used: the entry
// is unlocked, its short text shown on the feedback line and, where the prop rustles, the
// "paper" sound played at the prop. An entry already unlocked (in this game or an earlier
// one) changes nothing.
#include <string>

namespace ocels {

class Transform;

class JournalUnlock {
public:
    JournalUnlock() = delete;

    // True when the entry was still locked (and is unlocked now). An empty entry is none.
    static bool IfLocked(const std::string& entry, const Transform* paperAt = nullptr);
};

}  // namespace ocels
