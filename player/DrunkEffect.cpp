#include "player/DrunkEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/fpc/FootstepEffects.h"
#include "player/PlayerManager.h"
#include "rules/Messages.h"

namespace ocels {

void DrunkEffect::Start() {
    if (GameObject* player = PlayerManager::Instance().Player()) {
        controller = player->GetComponent<FirstPersonController>();
        footstepHandler = player->GetComponent<FootstepEffects>();
    }
    if (GameObject* eyes = PlayerManager::Instance().PlayerCamera()) playerCamera = eyes->GetComponent<FirstPersonCamera>();
}

Task DrunkEffect::StartEffect() { return Switch(true); }

Task DrunkEffect::EndEffect() { return Switch(false); }

Task DrunkEffect::Switch(bool on) {
    // The body is looked up each time: the third-person view may have swapped it.
    if (GameObject* body = scene().FindWithTag("player"))
        if (auto* animator = body->GetComponentInChildren<Animator>()) animator->SetBool(kBodyBool, on);
    if (controller) controller->SetState(kState, on);
    if (playerCamera) playerCamera->SetState(kState, on);
    if (footstepHandler) footstepHandler->SetState(kState, on);
    MessageBus::Post(Messages::DRUNK_EFFECT, on);
    co_await NextFrame();
}

}  // namespace ocels
