#pragma once
// A monster's journal: the lines it speaks while the player looks through its eyes (on the
// first, third, fifth... use of the view), and the player character's answer when the view
// ends. Only in the standard mode; nothing after the 12th use.
#include "menus/JournalData.h"
#include "rules/Enumerations.h"

#include <vector>

namespace ocels {

class JournalEnemy {
public:
    static constexpr int kLastVision = 12;

    Enemy enemyId = Enemy::Rizuzi;
    std::vector<const JournalData*> dialogues;
    int numberOfGhostVisionsUsed = 0;
    int lastGhostVisionLines = 0;
    const JournalData* currentLines = nullptr;
    bool waitingForViewEnd = false;

    // The game's list for `enemy`; null for a monster without one (only Rizuzi, Charlie and the Dog).
    static const JournalEnemy* For(Enemy enemy);

    void Reset();
    // The view switched on or off. False once the monster has nothing more to say.
    bool OnGhostVision(bool on);
};

}  // namespace ocels
