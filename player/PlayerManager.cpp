#include "player/PlayerManager.h"

namespace ocels {

GameObject* PlayerManager::ByTag(ObjectRef& cache, const char* tag) {
    if (GameObject* o = cache.get()) return o;
    cache = scene().FindWithTag(tag);
    return cache.get();
}

GameObject* PlayerManager::Player() { return ByTag(player_, "Player"); }
GameObject* PlayerManager::Heart() { return ByTag(heart_, "Heart"); }
GameObject* PlayerManager::PlayerCamera() { return ByTag(playerCamera_, "MainCamera"); }

PlayerEventHandler* PlayerManager::playerHandler() {
    if (auto* h = playerHandler_.get()) return h;
    playerHandler_ = scene().FindObjectOfType<PlayerEventHandler>();
    return playerHandler_.get();
}

}  // namespace ocels
