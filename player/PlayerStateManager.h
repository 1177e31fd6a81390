#pragma once
// Pauses and resumes the first-person controller (widgets and scene events call it).
#include "engine/core/ObjectRef.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "rules/CustomSingleton.h"

namespace ocels {

class PlayerStateManager : public CustomSingleton<PlayerStateManager> {
    OCELS_COMPONENT(PlayerStateManager)
public:
    // The player neither moves nor looks around from now on.
    void PauseStart();
    // Control returns.
    void PauseStop();

    PlayerEventHandler* playerHandler();

private:
    ComponentRef<PlayerEventHandler> playerHandler_;
};

}  // namespace ocels
