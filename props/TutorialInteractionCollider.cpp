#include "props/TutorialInteractionCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "props/PropSeams.h"

namespace ocels {

void TutorialInteractionCollider::OnTriggerEnter(Collider& other) {
    if (!gameObject().activeInHierarchy() || !other.gameObject().CompareTag("Player")) return;
    PropSeams::TutorialInteraction();
    gameObject().SetActive(false);
}

}  // namespace ocels
