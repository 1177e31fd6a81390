#include "props/MeatDogTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "monsters/DogManager.h"
#include "props/Meat.h"
#include "rules/Messages.h"

namespace ocels {

void MeatDogTrigger::OnTriggerEnter(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.CompareTag("Enemy")) return;
    DogManager* dog = o.GetComponent<DogManager>();
    if (!dog || !dog->raycastOrigin || !parent) return;
    // Once the Dog has gone for the piece, walking into it again changes nothing.
    if (meatInteraction && !meatInteraction->canBeCollected) return;
    // The Dog must see the piece: the first thing between them is the Dog itself.
    glm::vec3 from = parent->transform.position();
    RaycastHit hit;
    if (!Physics::Raycast(from, dog->raycastOrigin->position() - from, kSightReach, layerMask, hit)) return;
    if (!hit.gameObject || hit.gameObject->layer != Layers::NameToLayer("Enemy")) return;

    MessageBus::Post(Messages::MEAT_CONSUMED);
    dog->GoForTheMeatPiece(parent->transform);
    if (meatInteraction) meatInteraction->canBeCollected = false;
    StartCoroutine(HideAfter(2.0f));
}

Task MeatDogTrigger::HideAfter(float seconds) {
    co_await Wait(seconds);
    if (parent) parent->SetActive(false);
}

}  // namespace ocels
