#pragma once
// Prepares a game when a level scene starts: fades the scene in, applies the music
// volume, resets the per-game results, applies the look sensitivity half a second in,
// counts and stores the game and reports the "Start" event.
#include "engine/core/ObjectRef.h"
#include "engine/fpc/FirstPersonInput.h"
#include "rules/CustomSingleton.h"

namespace ocels {

class GameSettings : public CustomSingleton<GameSettings> {
    OCELS_COMPONENT(GameSettings)
public:
    static constexpr float kSensitivityDelay = 0.5f;

    // The controller's input component on the player, taken from the player registry when
    // the level starts; null when there is no player, or once it is destroyed.
    ComponentRef<FirstPersonInput> playerInput;

    // The timed task that applies the cached sensitivity to `playerInput` after 0.5 s.
    Task SetSensitivity();

protected:
    void Start() override;
};

}  // namespace ocels
