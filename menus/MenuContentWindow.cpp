#include "menus/MenuContentWindow.h"

#include "economy/RewardedAdsManager.h"
#include "economy/StoreManager.h"
#include "economy/StreakManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "menus/CustomRizuzi.h"
#include "menus/KeyRebindRow.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "services/CustomEvents.h"

namespace ocels {

void MenuContentWindow::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    // The results or game-over screen asked for the store on the way back: once.
    if (GlobalState::goToStore) {
        GlobalState::goToStore = false;
        ShowStore();
    }
}

void MenuContentWindow::Update() {
    if (!Input::GetKeyDown(kBackKey) || KeyRebindRow::Busy()) return;
    if (isWindowOpen) CloseAllWindows();
    else ShowQuitConfirmation();
}

void MenuContentWindow::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) return;
    const bool streakShown = streakWindow && streakWindow->activeSelf();
    const bool coinsShown = coins && coins->activeSelf();
    if (!streakShown && !coinsShown) return;
    SetShown(streakWindow, false);
    SetShown(coins, false);
    isWindowOpen = false;
}

void MenuContentWindow::ShowChooseLevel() {
    if (openChooseLevel) openChooseLevel();
    else SetShown(chooseLevelWindow, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Play");
}

void MenuContentWindow::ShowOptions() {
    CloseAllWindows();
    SetShown(options, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Options");
}

void MenuContentWindow::ShowStore() {
    // The store closes the other windows itself.
    if (storeManager) storeManager->OpenStore();
    else SetShown(store, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Store");
}

void MenuContentWindow::ShowCoins() {
    CloseAllWindows();
    SetShown(coins, true);
    if (rewardedAdsManager) rewardedAdsManager->ShowRewardedAdsWindow();
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Coins");
}

void MenuContentWindow::ShowStreak() {
    if (streakManager) streakManager->OpenWindow();
    else SetShown(streakWindow, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Streak");
}

void MenuContentWindow::ShowSocial() {
    SetShown(socialWindow, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Social");
}

void MenuContentWindow::ShowCustomRizuzi() {
    SetShown(customRizuziWindow, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - Custom Rizuzi");
}

void MenuContentWindow::ShowWhatsNew() {
    SetShown(whatsNew, true);
    isWindowOpen = true;
    CustomEvents::SendEvent("Menu - What's new");
}

void MenuContentWindow::ShowPrivacyPolicy() {
    SetShown(privacyPolicyWindow, true);
    isWindowOpen = true;
}

void MenuContentWindow::ShowQuitConfirmation() {
    SetShown(quitConfirmation, true);
    isWindowOpen = true;
}

void MenuContentWindow::CloseAllWindows() {
    for (GameObject* w : {chooseLevelWindow, options, whatsNew, coins, quitConfirmation, socialWindow, streakWindow,
                          customRizuziWindow, privacyPolicyWindow, characterWindow})
        SetShown(w, false);
    if (customRizuzi) customRizuzi->CloseWindow();
    if (storeManager) storeManager->CloseStore();
    else SetShown(store, false);
    // The store and the character choice hide the menu's own panel while they show.
    SetShown(mainPanel, true);
    isWindowOpen = false;
}

}  // namespace ocels
