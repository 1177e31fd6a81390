#include "game/MoneyBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/MoneyBagsManager.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "rules/Utils.h"

namespace ocels {

void MoneyBag::Start() {
    const bool halloween = GlobalState::mode == Mode::HALLOWEEN;
    if (meshRenderer) meshRenderer->SetEnabled(!halloween);
    if (treats) treats->SetActive(halloween);
    if (!halloween) bagCollider = GetComponent<Collider>();
}

void MoneyBag::Clicked() {
    InteractionEnd();
    if (MoneyBagsManager::Instance().canEscape) {
        MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("YouHaveEnough"));
        return;
    }
    MessageBus::Post(Messages::MONEY_BAG_FOUND);
    if (GlobalState::mode == Mode::ENDLESS) StartCoroutine(Cooldown());
    else gameObject().SetActive(false);
}

Task MoneyBag::Cooldown() {
    coolingDown_ = true;
    SetShown(false);
    const int bagFloor = FloorManager::Instance().GetFloor(transform().position());
    auto playerOnBagFloor = [bagFloor] {
        // With no player in the scene nobody can be standing by the bag.
        GameObject* heart = PlayerManager::Instance().Heart();
        return heart && FloorManager::Instance().GetFloor(heart->transform.position()) == bagFloor;
    };
    // A bag never comes back before the player's eyes: it waits until they left its floor.
    while (playerOnBagFloor()) co_await Utils::GetDelay(kCooldownCheck);
    SetShown(true);
    coolingDown_ = false;
}

void MoneyBag::SetShown(bool shown) {
    if (meshRenderer) meshRenderer->SetEnabled(shown);
    if (bagCollider) bagCollider->SetEnabled(shown);
    if (potionEffectRenderer) potionEffectRenderer->SetEnabled(shown);
}

}  // namespace ocels
