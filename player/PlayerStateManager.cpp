#include "player/PlayerStateManager.h"

namespace ocels {

PlayerEventHandler* PlayerStateManager::playerHandler() {
    if (auto* h = playerHandler_.get()) return h;
    playerHandler_ = scene().FindObjectOfType<PlayerEventHandler>();
    return playerHandler_.get();
}

void PlayerStateManager::PauseStart() {
    if (auto* h = playerHandler()) h->SetPause(true);
}

void PlayerStateManager::PauseStop() {
    if (auto* h = playerHandler()) h->SetPause(false);
}

}  // namespace ocels
