#pragma once
// Calls from the monster view and the pause into packages that are not in the tree yet.
// Each slot is empty by default and an empty slot answers as the comment says; tests fill
// them to stand in for the missing piece.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   shouldPlayTutorial     -> TutorialManager::Instance().ShouldPlayTutorial()   (menus/TutorialManager)
//   isTutorialTipOpen      -> TutorialManager's open tip                         (menus/TutorialManager)
//   takeFirstRunHandOver   -> GDPRConsent::Onceupdate, read and cleared          (services/GDPRConsent)
#include <functional>

namespace ocels {

struct GameSeams {
    static inline std::function<bool()> shouldPlayTutorial;
    static inline std::function<bool()> isTutorialTipOpen;
    static inline std::function<bool()> takeFirstRunHandOver;

    // False while empty: no tutorial plays.
    static bool ShouldPlayTutorial() { return shouldPlayTutorial && shouldPlayTutorial(); }
    // False while empty.
    static bool IsTutorialTipOpen() { return isTutorialTipOpen && isTutorialTipOpen(); }
    // Whether the consent screen just handed a new player over, clearing that mark; false while empty.
    static bool TakeFirstRunHandOver() { return takeFirstRunHandOver && takeFirstRunHandOver(); }
    // Empties every slot (tests).
    static void Reset() {
        shouldPlayTutorial = {};
        isTutorialTipOpen = {};
        takeFirstRunHandOver = {};
    }
};

}  // namespace ocels
