#pragma once
// The journal of a level scene: starts the level's and the monster's lists for this game,
// and opens and closes the journal window.
#include "menus/JournalEnemy.h"
#include "menus/JournalLevel.h"
#include "rules/CustomSingleton.h"

#include <optional>

namespace ocels {

class JournalManager : public CustomSingleton<JournalManager> {
    OCELS_COMPONENT(JournalManager)
public:
    // This game's copies of the lists (per-game counters); empty for a level or monster without one.
    std::optional<JournalLevel> journalLevel;
    std::optional<JournalEnemy> journalEnemy;

    // The journal button and the window's close button.
    void ShowJournal();
    void CloseJournal();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ObserveBags();
    void ObserveVision();
    ListenerId bags_ = 0;
    ListenerId vision_ = 0;
};

}  // namespace ocels
