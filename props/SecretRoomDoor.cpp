#include "props/SecretRoomDoor.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "rules/Messages.h"

namespace ocels {

void SecretRoomDoor::Start() {
    Observe(Messages::SAW_FOUND, [this] { SawFound(); });
    std::vector<GameObject*> saws = scene().FindGameObjectsWithTag(kSawTag);
    for (GameObject* saw : saws) saw->SetActive(false);
    if (!saws.empty()) saws[static_cast<size_t>(Random::Range(0, static_cast<int>(saws.size())))]->SetActive(true);
}

void SecretRoomDoor::Clicked() {
    InteractionEnd();
    if (!hasPlayerASaw) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("YouNeedASaw"));
        return;
    }
    Audio::PlaySound("fx", "saw", 1.0f, transform().position());
    if (doorCollider) doorCollider->SetEnabled(true);
    if (planks) planks->SetActive(false);
    gameObject().SetActive(false);
}

}  // namespace ocels
