#include "menus/TipsManager.h"

#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"

#include <array>

namespace ocels {

std::string TipsManager::TipTerm() {
    if (GlobalState::collectedBags == 0) return "TIP-4-MoneyBags";
    if (!GlobalState::ocelUsed) return "TIP-5-OcelRunes";
    if (GlobalState::collectedBags < 4) return "SandboxTip";
    static constexpr std::array<const char*, 4> general{"TIP-1-Use-map", "TIP-2-Difficulty", "TIP-3-Store", "SandboxTip"};
    return general[static_cast<size_t>(Random::Range(0, 4))];
}

void TipsManager::OnEnable() {
    if (shownOnce_) return;
    shownOnce_ = true;
    if (tipLabel) tipLabel->text = Localization::Get("Tip") + " " + Localization::Get(TipTerm());
}

}  // namespace ocels
