#include "props/DoorTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "monsters/EnemyParent.h"
#include "rules/Messages.h"

namespace ocels {

void DoorTrigger::OnTriggerEnter(Collider& other) {
    // The body's collider may sit on a child of the monster's object.
    if (auto* monster = other.gameObject().GetComponentInParent<EnemyParent>())
        MessageBus::Post(Messages::DOOR_DETECTED, monster->gameObject().name);
}

}  // namespace ocels
