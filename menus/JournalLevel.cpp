/*
 * Keeps the fixed journal lists of two levels and turns found bags into spoken lines. For hands
 * out a pointer to a shared constant list, so a caller copies it before counting, as
 * JournalManager does. On the copy, OnBagFound counts bags and, on even ones, posts the next
 * line's text and unlocks it if it was still locked.
 */
#include "menus/JournalLevel.h"

#include "engine/core/MessageBus.h"
#include "rules/Messages.h"

namespace ocels {

namespace {

// Relies on consecutive numbers: Run(J::HOSPITAL_BAG_1, 10) collects entries 49 to 58. The list
// holds pointers, so what JournalData::Of returns must outlive it.
std::vector<const JournalData*> Run(JournalEntryId first, int count) {
    std::vector<const JournalData*> out;
    for (int i = 0; i < count; ++i) out.push_back(&JournalData::Of(static_cast<JournalEntryId>(static_cast<int>(first) + i)));
    return out;
}

std::vector<const JournalData*> List(std::initializer_list<JournalEntryId> ids) {
    std::vector<const JournalData*> out;
    for (auto id : ids) out.push_back(&JournalData::Of(id));
    return out;
}

}  // namespace

const JournalLevel* JournalLevel::For(Level level) {
    using J = JournalEntryId;
    static const JournalLevel mansion = [] {
        JournalLevel l;
        l.levelId = Level::Mansion;
        l.items = Run(J::PERSONAL_NOTE_1, 10);
        l.notes = List({J::PILLS, J::DOCUMENTS, J::GLOBE, J::SUITCASE, J::PODIUM, J::BOOK, J::MANSION_PICTURE, J::SAFE_CODE,
                        J::SPIRITS, J::PARCEL, J::SKETCH, J::PORTRAIT_FATHER, J::PORTRAIT_MOTHER, J::SECRET_ROOM});
        return l;
    }();
    static const JournalLevel hospital = [] {
        JournalLevel l;
        l.levelId = Level::Hospital;
        l.items = Run(J::HOSPITAL_BAG_1, 10);
        l.notes = List({J::HOSPITAL_BODIES, J::HOSPITAL_RTG, J::HOSPITAL_RECORD_PLAYER, J::HOSPITAL_BATHROOM,
                        J::HOSPITAL_SURGERY_TOOLS, J::HOSPITAL_FRIDGE, J::HOSPITAL_RAT, J::HOSPITAL_SHOWERS});
        return l;
    }();
    switch (level) {
        case Level::Mansion: return &mansion;
        case Level::Hospital: return &hospital;
        default: return nullptr;
    }
}

void JournalLevel::Reset() {
    bagsFound = 0;
    playerLinesSpoken = 0;
}

bool JournalLevel::OnBagFound() {
    bagsFound += 1;
    if (bagsFound % 2 == 0 && playerLinesSpoken < static_cast<int>(items.size())) {
        const JournalData& line = *items[static_cast<size_t>(playerLinesSpoken)];
        if (!line.IsUnlocked()) {
            MessageBus::Post(Messages::FEEDBACK_LABEL, line.GetShortText());
            // The counter still holds this line's index here, so these messages go out with the
            // fourth and the tenth bag, and just when the line was still locked.
            if (levelId == Level::Mansion) {
                if (playerLinesSpoken == 1) MessageBus::Post(Messages::MANSION_PHOTO_FOUND);
                if (playerLinesSpoken == 4) MessageBus::Post(Messages::MANSION_NOTES_FOUND);
            }
            line.Unlock();
        }
        // An old line still uses up its turn.
        playerLinesSpoken += 1;
    }
    return bagsFound < kLastBag;
}

}  // namespace ocels
