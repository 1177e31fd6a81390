#pragma once
// Calls from the interaction framework into packages that are not in the tree yet. Each
// slot is empty by default and an empty slot is skipped; tests fill them to record calls.
//
// TODO: replace each slot with the direct call once its owner lands and delete this file:
//   tutorialInteraction -> TutorialManager::Instance().Interaction()   (menus/TutorialManager)
#include <functional>

namespace ocels {

struct PropSeams {
    static inline std::function<void()> tutorialInteraction;

    static void TutorialInteraction() {
        if (tutorialInteraction) tutorialInteraction();
    }
    // Empties every slot (tests).
    static void Reset() { tutorialInteraction = {}; }
};

}  // namespace ocels
