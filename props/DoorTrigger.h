#pragma once
// A trigger volume in a doorway for the monsters: a monster walking into it is told, by
// name, that a door is in its way; it stops and picks another way (a chase ends there).
// Anything else entering it is ignored.
#include "engine/core/Component.h"

namespace ocels {

class DoorTrigger : public Component {
    OCELS_COMPONENT(DoorTrigger)
protected:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ocels
