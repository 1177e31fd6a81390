#include "game/MapButton.h"

#include "engine/core/GameObject.h"
#include "menus/TutorialManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void MapButton::Awake() {
    if (GlobalState::level != Level::Mansion) {
        gameObject().SetActive(false);
        return;
    }
    if (!TutorialManager::ShouldPlayTutorial()) {
        SetUpAsPauseHidden();
        return;
    }
    // The tutorial brings the map in with its first fragment.
    waitingForFragment_ = true;
    gameObject().SetActive(false);
    Observe(Messages::MAP_FRAGMENT_DISCOVERED, [this] { OnFirstFragment(); });
}

void MapButton::OnFirstFragment() {
    if (!waitingForFragment_) return;
    waitingForFragment_ = false;
    gameObject().SetActive(true);
    SetUpAsPauseHidden();
}

}  // namespace ocels
