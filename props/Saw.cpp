#include "props/Saw.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "rules/Messages.h"

namespace ocels {

void Saw::Clicked() {
    MessageBus::Post(Messages::SAW_FOUND);
    Audio::PlaySound("fx", "teleportJump", 1.0f, transform().position());
    MessageBus::Post(Messages::FEEDBACK_LABEL, Localization::Get("ThisSawMight"));
    InteractionEnd();
    gameObject().SetActive(false);
}

}  // namespace ocels
