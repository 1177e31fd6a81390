#pragma once
// Counts the chases of a level for analytics: each chase start is an event numbered
// from 1.
#include "engine/core/Component.h"

namespace ocels {

class EventsManager : public Component {
    OCELS_COMPONENT(EventsManager)
public:
    int ghostChasingCounter = 1;

protected:
    void Awake() override;
};

}  // namespace ocels
