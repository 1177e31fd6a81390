#include "monsters/CharliePortal.h"

#include "engine/core/GameObject.h"
#include "rules/GlobalState.h"

namespace ocels {

bool CharliePortal::TravelsByPortals(Enemy e) {
    switch (e) {
        case Enemy::Charlie:
        case Enemy::Double:
        case Enemy::Sorcerer:
        case Enemy::GhostW:
        case Enemy::Demon:
        case Enemy::Ocel: return true;
        default: return false;
    }
}

void CharliePortal::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    // Read while the selection is still the menu's: it reads Rizuzi a moment later.
    if (!TravelsByPortals(GlobalState::enemy)) gameObject().SetActive(false);
}

}  // namespace ocels
