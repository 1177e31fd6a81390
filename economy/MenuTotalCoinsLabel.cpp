#include "economy/MenuTotalCoinsLabel.h"

#include "economy/CoinsManager.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

#include <string>

namespace ocels {

void MenuTotalCoinsLabel::Awake() {
    if (!label) label = GetComponent<Text>();
    Observe<int>(Messages::COINS, [this](int coins) { UpdateLabel(coins); });
}

void MenuTotalCoinsLabel::OnEnable() {
    if (shown_) return;
    shown_ = true;
    UpdateLabel(CoinsManager::Instance().GetCoinsAvailable());
}

void MenuTotalCoinsLabel::UpdateLabel(int coins) {
    if (label) label->text = std::to_string(coins);
}

}  // namespace ocels
