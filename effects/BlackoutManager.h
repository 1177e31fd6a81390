#pragma once
// Switches the whole level's lights on and off through every blackout handler in it.
// The level starts lit.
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

protected:
    void Start() override;

private:
    bool lightsOn_ = true;
};

}  // namespace ocels
