/*
 * Keeps the count of meat pieces and throws them. A MEAT_COLLECTED message adds one; LeaveMeat
 * makes a piece through the function set in meat, pushes it and takes one off.
 */
#include "props/MeatManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void MeatManager::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (GlobalState::enemy != Enemy::Dog) {
        // Leaving here skips the Observe call, so without the Dog no piece is counted.
        gameObject().SetActive(false);
        return;
    }
    Observe(Messages::MEAT_COLLECTED, [this] { CollectMeat(); });
    if (GameObject* player = PlayerManager::Instance().Player()) playerT = &player->transform;
}

void MeatManager::CollectMeat() {
    ++meatCounter;
    if (!firstTime) return;
    firstTime = false;
    MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("PressTheMeatButton"));
}

void MeatManager::LeaveMeat() {
    // With no stock, no maker or no player the throw is dropped before anything is counted or
    // posted.
    if (meatCounter <= 0 || !meat || !playerT) return;
    glm::vec3 forward = playerT->forward();
    GameObject& piece = meat(scene(), playerT->position() + forward + glm::vec3(0.0f, 1.0f, 0.0f));
    if (auto* body = piece.GetComponent<Rigidbody>()) body->AddForce(kThrowForce * forward);
    --meatCounter;
    MessageBus::Post(Messages::MEAT_LEFT);
    StartCoroutine(PlayThrowSound());
}

Task MeatManager::PlayThrowSound() {
    // The sound follows the throw by 0.4 s without holding up LeaveMeat.
    co_await Wait(0.4f);
    Audio::PlaySound("DogFx", "meatThrow", 1.0f, transform().position());
}

}  // namespace ocels
