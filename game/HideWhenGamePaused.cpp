#include "game/HideWhenGamePaused.h"

#include "engine/core/GameObject.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void HideWhenGamePaused::Awake() { SetUpAsPauseHidden(); }

void HideWhenGamePaused::SetUpAsPauseHidden() {
    Observe<bool>(Messages::PAUSE, [this](bool paused) { Hide(paused); });
    Observe<bool>(Messages::GHOST_VISION, [this](bool on) { Hide(on); });
    button = GetComponent<Button>();
}

void HideWhenGamePaused::Hide(bool isPaused) {
    const bool shown = !isPaused;
    if (panel) panel->SetActive(shown);
    if (!images.empty()) {
        for (Image* image : images)
            if (image) image->SetEnabled(shown);
        for (GameObject* o : all)
            if (o) o->SetActive(shown);
    }
    if (text) text->SetEnabled(shown);
    // A disabled button stays disabled: widgets here are drawn from their state every
    // frame, so it needs no nudge to show its disabled look again.
}

}  // namespace ocels
