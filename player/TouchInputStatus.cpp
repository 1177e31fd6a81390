#include "player/TouchInputStatus.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/MessageBus.h"
#include "engine/core/TouchControls.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void TouchInputStatus::Awake() {
    Observe(Messages::INPUT_ON, [this] { SetInput(true); });
    Observe(Messages::INPUT_OFF, [this] { SetInput(false); });
}

void TouchInputStatus::SetInput(bool on) {
    inputOn_ = on;
    if (joystick) {
        joystick->interactable = on;
        joystick->SetVisible(on);
    }
    if (touchpad) touchpad->interactable = on;
}

void TouchInputStatus::Update() {
    const bool byOption = GlobalState::DynamicJoystickEnabled();
    const bool show = Input::TouchUsed() || byOption;
    if (show != shown_) {
        shown_ = show;
        for (Transform* child : transform().children()) child->gameObject().SetActive(show);
    }
    // Only while the player may act: the pause and the revive window set the cursor themselves.
    if (show && byOption && inputOn_ && !Input::TouchUsed()) Input::SetCursorFree(true);
}

}  // namespace ocels
