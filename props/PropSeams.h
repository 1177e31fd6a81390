#pragma once
// Calls from the props into packages that are not in the tree yet. Each slot is empty by
// default and an empty slot is skipped; tests fill them to record calls.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   tutorialInteraction -> TutorialManager::Instance().Interaction()   (menus/TutorialManager)
//   journalIsUnlocked, journalShortText, journalUnlock
//       -> IsUnlocked(), GetShortText(), Unlock() of the entry's JournalData (the journal)
#include <functional>
#include <string>

namespace ocels {

struct PropSeams {
    static inline std::function<void()> tutorialInteraction;
    // Journal entries by their id ("SUITCASE", "SAFE_CODE").
    static inline std::function<bool(const std::string&)> journalIsUnlocked;
    static inline std::function<std::string(const std::string&)> journalShortText;
    static inline std::function<void(const std::string&)> journalUnlock;

    static void TutorialInteraction() {
        if (tutorialInteraction) tutorialInteraction();
    }
    // Without a journal there is nothing left to unlock.
    static bool JournalIsUnlocked(const std::string& entry) {
        return !journalIsUnlocked || journalIsUnlocked(entry);
    }
    static std::string JournalShortText(const std::string& entry) {
        return journalShortText ? journalShortText(entry) : std::string();
    }
    static void JournalUnlock(const std::string& entry) {
        if (journalUnlock) journalUnlock(entry);
    }
    // Empties every slot (tests).
    static void Reset() {
        tutorialInteraction = {};
        journalIsUnlocked = {};
        journalShortText = {};
        journalUnlock = {};
    }
};

}  // namespace ocels
