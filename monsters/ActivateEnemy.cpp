#include "monsters/ActivateEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "rules/Messages.h"

namespace ocels {

void ActivateEnemy::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) MessageBus::Post(Messages::MONSTER_ACTIVATED);
}

}  // namespace ocels
