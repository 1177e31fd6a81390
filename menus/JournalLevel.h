#pragma once
// A level's journal: the lines the player character speaks after bags (one every second
// bag, in order) and the notes placed in the level. The counters are per game.
#include "menus/JournalData.h"
#include "rules/Enumerations.h"

#include <vector>

namespace ocels {

class JournalLevel {
public:
    static constexpr int kLastBag = 20;

    Level levelId = Level::Mansion;
    std::vector<const JournalData*> items;  // the player's lines, in the order spoken
    std::vector<const JournalData*> notes;  // found in the level (the journal lists them too)
    int bagsFound = 0;
    int playerLinesSpoken = 0;

    // The game's list for `level`; null for a level without one (only the Mansion and the Hospital).
    static const JournalLevel* For(Level level);

    // A game starts: the counters go back to 0.
    void Reset();
    // A bag was found. False once the level has nothing more to say (after the 20th bag).
    bool OnBagFound();
};

}  // namespace ocels
