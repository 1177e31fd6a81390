#include "game/OcelButton.h"

#include "engine/core/GameObject.h"
#include "menus/TutorialManager.h"
#include "rules/Messages.h"

namespace ocels {

void OcelButton::Awake() {
    if (!TutorialManager::ShouldPlayTutorial()) {
        SetUpAsPauseHidden();
        return;
    }
    // The tutorial introduces the view with the first ocel found.
    waitingForFind_ = true;
    gameObject().SetActive(false);
    Observe(Messages::OCEL_FOUND, [this] { OnFirstFind(); });
}

void OcelButton::OnFirstFind() {
    if (!waitingForFind_) return;
    waitingForFind_ = false;
    gameObject().SetActive(true);
    SetUpAsPauseHidden();
}

}  // namespace ocels
