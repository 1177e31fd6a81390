#pragma once
// One journal entry as data: its id, its picture and its two localisation terms (the title,
// which is also the line shown or spoken when it is found, and the full text). Whether it
// is unlocked is stored per entry under "journal_" and its name; unlocking is for good.
#include "menus/JournalEntryId.h"

#include <string>

namespace ocels {

class JournalData {
public:
    JournalData() = default;
    JournalData(JournalEntryId id, std::string image, std::string shortTerm, std::string longTerm)
        : entryId(id), image(std::move(image)), shortContent(std::move(shortTerm)), longContent(std::move(longTerm)) {}

    JournalEntryId entryId = JournalEntryId::BASEMENT_KEY;
    std::string image;         // picture asset name
    std::string shortContent;  // term of the title
    std::string longContent;   // term of the full text

    // The game's entry for `id`, with its terms ("JournalTitle_PILLS", "JournalText_PILLS").
    static const JournalData& Of(JournalEntryId id);
    // By the entry's name ("SUITCASE"); null for a name that is no entry.
    static const JournalData* Named(std::string_view name);

    // The stored key: "journal_" and the entry's name.
    std::string playerPrefsKey() const;
    std::string name() const { return ToString(entryId); }
    bool IsUnlocked() const;
    // Stores the entry as unlocked, tells the game (JOURNAL_ENTRY_UNLOCKED with its name)
    // and rustles a page at the player.
    void Unlock() const;
    std::string GetShortText() const;
    std::string GetLongText() const;
    const std::string& GetImage() const { return image; }
    JournalEntryId GetJournalId() const { return entryId; }
};

}  // namespace ocels
