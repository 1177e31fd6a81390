/*
 * Takes a tapped piece of meat out of the level and announces it on the message bus, where
 * MeatManager counts it.
 */
#include "props/Meat.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void Meat::OnEnable() {
    // The Dog check runs only at the first enabling; later ones leave the piece as it is.
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (onlyWithTheDog && GlobalState::enemy != Enemy::Dog && parent) parent->SetActive(false);
}

void Meat::Clicked() {
    if (canBeCollected) {
        MessageBus::Post(Messages::MEAT_COLLECTED);
        Audio::PlaySound("DogFx", "meatCollect", 1.0f, transform().position());
        if (parent) parent->SetActive(false);
    }
    InteractionEnd();
}

}  // namespace ocels
