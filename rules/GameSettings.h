#pragma once
// Prepares a game when a level scene starts: fades the scene in, applies the music
// volume, resets the per-game results, applies the look sensitivity half a second in,
// counts and stores the game and reports the "Start" event.
#include "rules/CustomSingleton.h"
#include "rules/LookInput.h"

namespace ocels {

class GameSettings : public CustomSingleton<GameSettings> {
    OCELS_COMPONENT(GameSettings)
public:
    static constexpr float kSensitivityDelay = 0.5f;

    // The player's look input, taken when the level starts (null when there is no player).
    LookInput* playerInput = nullptr;

    // The timed task that applies the cached sensitivity to `playerInput` after 0.5 s.
    Task SetSensitivity();

protected:
    void Start() override;

private:
    // The controller may be gone by the time the task wakes; this finds it again safely.
    LookInput* LivePlayerInput() const;
    uint64_t playerInputObject_ = 0;
};

}  // namespace ocels
