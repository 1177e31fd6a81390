#pragma once
// Switches the whole level's lights on and off through every blackout handler in it.
// The level starts lit. With the player's reduced-flicker option the lights never cut:
// a switch only sets where the level's light level ("_LightLevel", which the renderer
// multiplies the picture by) heads, down to a dim rather than dark, and the level moves
// there by at most kMaxLightStep a frame, so blackouts, flickers and thunder become a
// slow dimming.
#include "rules/CustomSingleton.h"

#include <vector>

namespace ocels {

class BlackoutHandler;

class BlackoutManager : public CustomSingleton<BlackoutManager> {
    OCELS_COMPONENT(BlackoutManager)
public:
    std::vector<BlackoutHandler*> blackoutHandlers;

    // Lights on / off on every handler.
    void On();
    void Off();
    // The last switch made (true before any).
    bool lightsOn() const { return lightsOn_; }

    static constexpr float kMaxLightStep = 0.03f;  // light level change per frame at most
    static constexpr float kSoftDark = 0.45f;      // the light level of a softened blackout
    // The light level shown now (1 lit).
    float lightLevel() const { return level_; }

protected:
    void Start() override;
    void Update() override;

private:
    void SwitchHandlers(bool on);

    bool lightsOn_ = true;
    bool handlersOn_ = true;
    float level_ = 1.0f;
};

}  // namespace ocels
