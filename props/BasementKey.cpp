#include "props/BasementKey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/physics/BoxCollider.h"
#include "props/BasementDoor.h"
#include "rules/Messages.h"

namespace ocels {

void BasementKey::Start() {
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    StartCoroutine(EnableLater());
}

Task BasementKey::EnableLater() {
    co_await Wait(kReadyAfter);
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
}

void BasementKey::Clicked() {
    MessageBus::Post(Messages::BASEMENT_KEY_FOUND);
    MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("KeyFound"));
    InteractionEnd();
    if (BasementDoor* door = BasementDoor::Current()) door->KeyFound();
    gameObject().SetActive(false);
}

}  // namespace ocels
