#include "menus/JournalEnemy.h"

#include "engine/core/MessageBus.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

namespace {

JournalEnemy Make(Enemy enemy, JournalEntryId first) {
    JournalEnemy e;
    e.enemyId = enemy;
    for (int i = 0; i < 6; ++i) e.dialogues.push_back(&JournalData::Of(static_cast<JournalEntryId>(static_cast<int>(first) + i)));
    return e;
}

}  // namespace

const JournalEnemy* JournalEnemy::For(Enemy enemy) {
    static const JournalEnemy rizuzi = Make(Enemy::Rizuzi, JournalEntryId::RIZUZI_1);
    static const JournalEnemy charlie = Make(Enemy::Charlie, JournalEntryId::CHARLIE_1);
    static const JournalEnemy dog = Make(Enemy::Dog, JournalEntryId::GOOD_BOY_1);
    switch (enemy) {
        case Enemy::Rizuzi: return &rizuzi;
        case Enemy::Charlie: return &charlie;
        case Enemy::Dog: return &dog;
        default: return nullptr;
    }
}

void JournalEnemy::Reset() {
    numberOfGhostVisionsUsed = 0;
    lastGhostVisionLines = 0;
    currentLines = nullptr;
    waitingForViewEnd = false;
}

bool JournalEnemy::OnGhostVision(bool on) {
    if (!on) {
        if (waitingForViewEnd && currentLines) {
            waitingForViewEnd = false;
            MessageBus::Post(Messages::FEEDBACK_LABEL, currentLines->GetLongText());
            currentLines->Unlock();
        }
        return numberOfGhostVisionsUsed < kLastVision;
    }
    // Another use before the last one ended: the old answer is dropped.
    waitingForViewEnd = false;
    if (GlobalState::mode != Mode::STANDARD) return true;
    numberOfGhostVisionsUsed += 1;
    if (numberOfGhostVisionsUsed % 2 == 1 && lastGhostVisionLines < static_cast<int>(dialogues.size())) {
        currentLines = dialogues[static_cast<size_t>(lastGhostVisionLines)];
        lastGhostVisionLines += 1;
        if (!currentLines->IsUnlocked()) {
            MessageBus::Post(Messages::MONSTERS_VOICE, currentLines->GetShortText());
            waitingForViewEnd = true;
        }
    }
    // The 12th use may still have its answer to give when the view closes.
    return numberOfGhostVisionsUsed < kLastVision || waitingForViewEnd;
}

}  // namespace ocels
