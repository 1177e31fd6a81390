#include "props/Potion.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void Potion::Start() {
    isEndlessModeActive = GlobalState::mode == Mode::ENDLESS;
    if (!isEndlessModeActive) return;
    meshRenderer = GetComponent<MeshRenderer>();
    potionCollider = GetComponent<Collider>();
}

void Potion::Clicked() {
    MessageBus::Post(Messages::POTION_CONSUMED, id);
    Audio::PlaySound3DAtTransform("fx", transform(), "gulp", 1.0f);
    InteractionEnd();
    if (isEndlessModeActive) StartCoroutine(Refill());
    else gameObject().SetActive(false);
}

Task Potion::Refill() {
    refilling_ = true;
    SetShown(false);
    const int ownFloor = FloorManager::Instance().GetFloor(transform().position());
    // Looked at once right away: a bottle drunk on one floor while the player already
    // stands on another (a long reach down a stairwell) is back at once.
    while (true) {
        GameObject* heart = PlayerManager::Instance().Heart();
        if (!heart || FloorManager::Instance().GetFloor(heart->transform.position()) != ownFloor) break;
        co_await Wait(kRefillCheck);
    }
    SetShown(true);
    refilling_ = false;
}

void Potion::SetShown(bool shown) {
    if (meshRenderer) meshRenderer->SetEnabled(shown);
    if (potionCollider) potionCollider->SetEnabled(shown);
}

}  // namespace ocels
