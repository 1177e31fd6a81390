#include "player/HandleDynamicJoystickOptionChange.h"

#include "engine/core/MessageBus.h"
#include "engine/core/TouchControls.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void HandleDynamicJoystickOptionChange::Awake() {
    if (!touchRegion) touchRegion = GetComponent<TouchRegion>();
    Observe(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED, [this] { Apply(); });
}

void HandleDynamicJoystickOptionChange::Start() { Apply(); }

void HandleDynamicJoystickOptionChange::Apply() {
    if (touchRegion) touchRegion->interactable = GlobalState::DynamicJoystickEnabled();
}

}  // namespace ocels
