#pragma once
// The registry through which the rest of the game finds the player: the player object
// (tag "Player"), its chest marker (tag "Heart") that monsters aim at, the player camera
// (tag "MainCamera") and the controller's event handler. Each is looked up on first
// read and again whenever the cached one has been destroyed; null when the scene has none.
#include "engine/core/ObjectRef.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "rules/CustomSingleton.h"

namespace ocels {

class PlayerManager : public CustomSingleton<PlayerManager> {
    OCELS_COMPONENT(PlayerManager)
public:
    GameObject* Player();
    GameObject* Heart();
    GameObject* PlayerCamera();
    PlayerEventHandler* playerHandler();

private:
    GameObject* ByTag(ObjectRef& cache, const char* tag);

    ObjectRef player_;
    ObjectRef heart_;
    ObjectRef playerCamera_;
    ComponentRef<PlayerEventHandler> playerHandler_;
};

}  // namespace ocels
