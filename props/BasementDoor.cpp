#include "props/BasementDoor.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "rules/Messages.h"

namespace ocels {

BasementDoor* BasementDoor::Current() {
    if (!Engine::Exists() || !Engine::Current().activeScene()) return nullptr;
    // Once the key has been found the door is inactive and still answers.
    return Engine::Current().activeScene()->FindObjectOfType<BasementDoor>(true);
}

void BasementDoor::Clicked() {
    MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("YouNeedToFindAKey"));
    InteractionEnd();
}

void BasementDoor::KeyFound() {
    gameObject().SetActive(false);
    if (GameObject* d = dd.get()) d->SetActive(false);
}

}  // namespace ocels
