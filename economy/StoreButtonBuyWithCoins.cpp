#include "economy/StoreButtonBuyWithCoins.h"

#include "economy/CoinsManager.h"
#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void StoreButtonBuyWithCoins::Awake() {
    if (!button) button = GetComponent<Button>();
    Observe<int>(Messages::COINS, [this](int coins) { UpdateButton(coins); });
}

void StoreButtonBuyWithCoins::OnEnable() { UpdateButton(CoinsManager::Instance().GetCoinsAvailable()); }

void StoreButtonBuyWithCoins::Update() { UpdateButton(CoinsManager::Instance().GetCoinsAvailable()); }

void StoreButtonBuyWithCoins::UpdateButton(int coins) {
    coinsAvailable = coins;
    bool affordable = coins >= price;
    if (button) {
        button->interactable = affordable;
        button->color = affordable ? kWhite : kGrey;
    }
    if (coinLabel) coinLabel->color = affordable ? yellow : kGrey;
    if (coinImage) coinImage->color = affordable ? yellow : kGrey;
}

}  // namespace ocels
