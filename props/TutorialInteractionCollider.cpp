#include "props/TutorialInteractionCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Scene.h"
#include "menus/TutorialManager.h"

namespace ocels {

void TutorialInteractionCollider::OnTriggerEnter(Collider& other) {
    if (!gameObject().activeInHierarchy() || !other.gameObject().CompareTag("Player")) return;
    if (auto* tutorial = scene().FindObjectOfType<TutorialManager>()) tutorial->Interaction();
    gameObject().SetActive(false);
}

}  // namespace ocels
