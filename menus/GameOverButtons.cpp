#include "menus/GameOverButtons.h"

#include "economy/CoinRewards.h"
#include "economy/ProgressBar.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "menus/ScreenBuilder.h"
#include "rules/GlobalState.h"
#include "services/LevelFinishedEvent.h"

namespace ocels {

void GameOverButtons::Start() {
    LevelFinishedEvent::Send("Lost");
    Input::SetCursorFree(true);
    const bool halloween = GlobalState::mode == Mode::HALLOWEEN;
    SetShown(panelHalloween, halloween);
    SetShown(panelNormal, !halloween);
    // Half the bags, no day's bonus and no offer to double.
    coinBalance = CoinRewards::StoredBalance();
    baseCoins = CoinRewards::PayGameOver();
    coinBalance += baseCoins;
    if (auto* bar = scene().FindObjectOfType<ProgressBar>()) bar->UpdateProgressBar(baseCoins, coinBalance, true);
}

void GameOverButtons::PlayAgain() {
    GlobalState::inLevel = false;
    Engine::Current().LoadScene("PostGameAd");
}

void GameOverButtons::BackToMenu() { Engine::Current().LoadScene("MenuLoader"); }

void GameOverButtons::GoToStore() {
    GlobalState::goToStore = true;
    Engine::Current().LoadScene("MenuLoader");
}

}  // namespace ocels
