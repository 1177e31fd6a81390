#include "game/JournalButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "menus/TutorialManager.h"
#include "rules/Messages.h"

namespace ocels {

void JournalButton::Awake() {
    if (!TutorialManager::ShouldPlayTutorial()) {
        SetUpAsPauseHidden();
        return;
    }
    // Hidden by its look, not by its object: the object keeps running the wait.
    for (Widget* w : GetComponents<Widget>()) w->SetEnabled(false);
    for (Transform* child : gameObject().transform.children()) child->gameObject().SetActive(false);
    StartCoroutine(WaitForFirstEntry());
}

Task JournalButton::WaitForFirstEntry() {
    co_await Wait(kWaitBeforeWatching);
    Observe<std::string>(Messages::JOURNAL_ENTRY_UNLOCKED, [this](const std::string&) {
        StopObserving();
        for (Widget* w : GetComponents<Widget>()) w->SetEnabled(true);
        for (Transform* child : gameObject().transform.children()) child->gameObject().SetActive(true);
        SetUpAsPauseHidden();
    });
}

}  // namespace ocels
