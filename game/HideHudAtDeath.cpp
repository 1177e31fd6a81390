#include "game/HideHudAtDeath.h"

#include "engine/core/Crosshair.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void HideHudAtDeath::Awake() {
    Observe(Messages::DEATH, [this] { SetShown(false); });
    Observe(Messages::REVIVE, [this] { SetShown(true); });
}

void HideHudAtDeath::OnDestroy() { Crosshair::hidden = false; }

void HideHudAtDeath::SetShown(bool shown) {
    for (Canvas* c : canvases)
        if (c && !c->destroyed()) c->SetEnabled(shown);
    Crosshair::hidden = !shown;
}

}  // namespace ocels
