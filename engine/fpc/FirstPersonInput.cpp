#include "engine/fpc/FirstPersonInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "engine/fpc/ViewPreferences.h"

namespace ocels {

std::vector<FpcComponent::Param> FirstPersonInput::Params() {
    return {{"mouseLookSensitivityX", &mouseLookSensitivityX},
            {"mouseLookSensitivityY", &mouseLookSensitivityY},
            {"lookDegreesPerUnit", &lookDegreesPerUnit}};
}

void FirstPersonInput::Awake() { Handler(); }

void FirstPersonInput::SetLookSensitivity(float horizontal, float vertical) {
    mouseLookSensitivityX = horizontal;
    mouseLookSensitivityY = vertical;
}

PlayerEventHandler* FirstPersonInput::Handler() const {
    // Looked up again when the cached one is gone (its object may have been destroyed).
    if (handler_ && scene().FindById(handlerObject_) && !handler_->destroyed()) return handler_;
    handler_ = GetComponent<PlayerEventHandler>();
    if (!handler_) handler_ = PlayerEventHandler::Find(scene());
    handlerObject_ = handler_ ? handler_->gameObject().id() : 0;
    return handler_;
}

bool FirstPersonInput::paused() const {
    auto* h = Handler();
    return h && h->Pause();
}

glm::vec2 FirstPersonInput::MoveInput() const {
    if (paused() || !isActiveAndEnabled()) return glm::vec2(0.0f);
    glm::vec2 move = Input::Move();
    // Held keys walk too, so a script that holds "W" moves the player like a desktop does.
    glm::vec2 keys{0.0f};
    if (Input::GetKey("W") || Input::GetKey("UpArrow")) keys.y += 1.0f;
    if (Input::GetKey("S") || Input::GetKey("DownArrow")) keys.y -= 1.0f;
    if (Input::GetKey("D") || Input::GetKey("RightArrow")) keys.x += 1.0f;
    if (Input::GetKey("A") || Input::GetKey("LeftArrow")) keys.x -= 1.0f;
    if (glm::length(keys) > glm::length(move)) move = keys;
    float len = glm::length(move);
    return len > 1.0f ? move / len : move;
}

glm::vec2 FirstPersonInput::LookInput() const {
    if (paused() || !isActiveAndEnabled()) return glm::vec2(0.0f);
    glm::vec2 look = Input::Look();
    if (ViewPreferences::invertY) look.y = -look.y;
    glm::vec2 degrees{look.x * mouseLookSensitivityX, look.y * mouseLookSensitivityY};
    return degrees * lookDegreesPerUnit + Input::Turn();
}

}  // namespace ocels
