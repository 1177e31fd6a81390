#include "game/Ocel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "rules/Utils.h"

namespace ocels {

void Ocel::Clicked() {
    MessageBus::Post(Messages::OCEL_FOUND);
    if (GlobalState::mode == Mode::ENDLESS) StartCoroutine(Respawn());
    else gameObject().SetActive(false);
    InteractionEnd();
}

Task Ocel::Respawn() {
    respawning_ = true;
    SetShown(false);
    const int ownFloor = FloorManager::Instance().GetFloor(transform().position());
    while (true) {
        co_await Utils::GetDelay(kRespawnCheck);
        // It only ever comes back out of the player's sight: from another floor.
        GameObject* heart = PlayerManager::Instance().Heart();
        if (!heart || FloorManager::Instance().GetFloor(heart->transform.position()) != ownFloor) break;
    }
    SetShown(true);
    respawning_ = false;
}

void Ocel::SetShown(bool shown) {
    if (meshRenderer) meshRenderer->SetEnabled(shown);
    if (ocelCollider) ocelCollider->SetEnabled(shown);
}

}  // namespace ocels
