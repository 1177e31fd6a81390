/*
 * One list of name and number pairs is expanded twice: first into the enumerators, then into the
 * table of their spellings that EnumNames holds. Both come from the same rows, so a number and its
 * name cannot drift apart. The list macro is undefined at the end, so code that includes this
 * cannot expand it.
 */
#pragma once
// Every journal entry, numbered from 0 in a fixed order (stored keys are made from the names).
#include "rules/EnumNames.h"

#include <cstdint>

namespace ocels {

// The numbers matter beyond this list: Run in JournalLevel.cpp counts upward from a first entry,
// so PERSONAL_NOTE_1 to 10 (11 to 20) and HOSPITAL_BAG_1 to 10 (49 to 58) must stay consecutive.
#define OCELS_JOURNAL_ENTRIES(X) \
    X(BASEMENT_KEY, 0) \
    X(PILLS, 1) \
    X(PILLS2, 2) \
    X(DOCUMENTS, 3) \
    X(GLOBE, 4) \
    X(SUITCASE, 5) \
    X(PODIUM, 6) \
    X(POTION, 7) \
    X(BOOK, 8) \
    X(MANSION_PICTURE, 9) \
    X(SAFE_CODE, 10) \
    X(PERSONAL_NOTE_1, 11) \
    X(PERSONAL_NOTE_2, 12) \
    X(PERSONAL_NOTE_3, 13) \
    X(PERSONAL_NOTE_4, 14) \
    X(PERSONAL_NOTE_5, 15) \
    X(PERSONAL_NOTE_6, 16) \
    X(PERSONAL_NOTE_7, 17) \
    X(PERSONAL_NOTE_8, 18) \
    X(PERSONAL_NOTE_9, 19) \
    X(PERSONAL_NOTE_10, 20) \
    X(RIZUZI_1, 21) \
    X(RIZUZI_2, 22) \
    X(RIZUZI_3, 23) \
    X(RIZUZI_4, 24) \
    X(RIZUZI_5, 25) \
    X(RIZUZI_6, 26) \
    X(SPIRITS, 27) \
    X(PARCEL, 28) \
    X(SKETCH, 29) \
    X(PORTRAIT_FATHER, 30) \
    X(PORTRAIT_YOUNGER, 31) \
    X(PORTRAIT_OLDER, 32) \
    X(PORTRAIT_MOTHER, 33) \
    X(SECRET_ROOM, 34) \
    X(CHARLIE_1, 35) \
    X(CHARLIE_2, 36) \
    X(CHARLIE_3, 37) \
    X(CHARLIE_4, 38) \
    X(CHARLIE_5, 39) \
    X(CHARLIE_6, 40) \
    X(HOSPITAL_BODIES, 41) \
    X(HOSPITAL_RTG, 42) \
    X(HOSPITAL_RECORD_PLAYER, 43) \
    X(HOSPITAL_BATHROOM, 44) \
    X(HOSPITAL_SURGERY_TOOLS, 45) \
    X(HOSPITAL_FRIDGE, 46) \
    X(HOSPITAL_RAT, 47) \
    X(HOSPITAL_SHOWERS, 48) \
    X(HOSPITAL_BAG_1, 49) \
    X(HOSPITAL_BAG_2, 50) \
    X(HOSPITAL_BAG_3, 51) \
    X(HOSPITAL_BAG_4, 52) \
    X(HOSPITAL_BAG_5, 53) \
    X(HOSPITAL_BAG_6, 54) \
    X(HOSPITAL_BAG_7, 55) \
    X(HOSPITAL_BAG_8, 56) \
    X(HOSPITAL_BAG_9, 57) \
    X(HOSPITAL_BAG_10, 58) \
    X(POTION_BLIND, 59) \
    X(POTION_DRUNK, 60) \
    X(POTION_INVISIBLE, 61) \
    X(POTION_TRANSPARENCY, 62) \
    X(POTION_SPEED, 63) \
    X(POTION_MORE_OCELS, 64) \
    X(SCHOOL_BAG_1, 65) \
    X(SCHOOL_BAG_2, 66) \
    X(SCHOOL_BAG_3, 67) \
    X(SCHOOL_BAG_4, 68) \
    X(SCHOOL_BAG_5, 69) \
    X(SCHOOL_BAG_6, 70) \
    X(SCHOOL_BAG_7, 71) \
    X(SCHOOL_BAG_8, 72) \
    X(SCHOOL_BAG_9, 73) \
    X(SCHOOL_BAG_10, 74) \
    X(GOOD_BOY_1, 75) \
    X(GOOD_BOY_2, 76) \
    X(GOOD_BOY_3, 77) \
    X(GOOD_BOY_4, 78) \
    X(GOOD_BOY_5, 79) \
    X(GOOD_BOY_6, 80) \

enum class JournalEntryId : int32_t {
#define OCELS_JOURNAL_VALUE(name, value) name = value,
    OCELS_JOURNAL_ENTRIES(OCELS_JOURNAL_VALUE)
#undef OCELS_JOURNAL_VALUE
};

// One more than the highest number, 80. It must grow with the list: an entry numbered 81 would
// write past the table below, which fails to compile because the table is constexpr.
inline constexpr int kJournalEntries = 81;

template <>
struct EnumNames<JournalEntryId> {
    // Each row writes its spelling at its own number, not at its place in the list, so GLOBE lands
    // in names[4]. A number left out would keep an empty view.
    static constexpr std::array<std::string_view, kJournalEntries> names = [] {
        std::array<std::string_view, kJournalEntries> n{};
#define OCELS_JOURNAL_NAME(name, value) n[value] = #name;
        OCELS_JOURNAL_ENTRIES(OCELS_JOURNAL_NAME)
#undef OCELS_JOURNAL_NAME
        return n;
    }();
};

#undef OCELS_JOURNAL_ENTRIES

}  // namespace ocels
