#include "props/SafeCode.h"

#include "engine/core/GameObject.h"
#include "rules/Messages.h"

namespace ocels {

void SafeCode::Clicked() {
    MessageBus::Post(Messages::SAFE_CODE_FOUND);
    InteractionEnd();
    gameObject().SetActive(false);
}

}  // namespace ocels
