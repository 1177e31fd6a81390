#include "game/HideWhenEnemyVision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void HideWhenEnemyVision::Awake() {
    button = GetComponent<Button>();
    if (!button) Log::Error("HideWhenEnemyVision on '" + gameObject().name + "' needs a button on its object");
    Observe<bool>(Messages::GHOST_VISION, [this](bool on) { SetShown(!on); });
}

void HideWhenEnemyVision::SetShown(bool shown) {
    for (Image* image : imagesToHide)
        if (image) image->SetEnabled(shown);
    if (textToHide) textToHide->SetEnabled(shown);
    if (button) button->interactable = shown;
}

}  // namespace ocels
