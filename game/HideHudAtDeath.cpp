#include "game/HideHudAtDeath.h"

#include "engine/core/Crosshair.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void HideHudAtDeath::Awake() {
    Observe(Messages::DEATH, [this] { Hide(); });
    Observe(Messages::REVIVE, [this] { Show(); });
}

void HideHudAtDeath::OnDestroy() { Crosshair::hidden = false; }

void HideHudAtDeath::Hide() {
    Crosshair::hidden = true;
    for (Canvas* c : scene().FindObjectsOfType<Canvas>())
        if (c->enabled() && c->sortingOrder < kWindowOrder) {
            c->SetEnabled(false);
            hidden_.push_back(c);
        }
}

void HideHudAtDeath::Show() {
    Crosshair::hidden = false;
    for (const auto& c : hidden_)
        if (Canvas* canvas = c.get()) canvas->SetEnabled(true);
    hidden_.clear();
}

}  // namespace ocels
