#include "player/ResetJoystickPosition.h"

#include "engine/core/MessageBus.h"
#include "engine/core/TouchControls.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void ResetJoystickPosition::Awake() {
    Observe(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED, [this] {
        if (GlobalState::DynamicJoystickEnabled()) return;
        if (auto* stick = GetComponent<TouchJoystick>()) {
            stick->rect.x = startPosition.x;
            stick->rect.y = startPosition.y;
        }
    });
}

void ResetJoystickPosition::Start() {
    if (auto* stick = GetComponent<TouchJoystick>()) startPosition = {stick->rect.x, stick->rect.y};
}

}  // namespace ocels
