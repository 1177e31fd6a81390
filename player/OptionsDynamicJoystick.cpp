#include "player/OptionsDynamicJoystick.h"

#include "engine/core/MessageBus.h"
#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void OptionsDynamicJoystick::Start() {
    if (dynamicJoystickToggle) dynamicJoystickToggle->SetIsOnWithoutNotify(GlobalState::DynamicJoystickEnabled());
}

void OptionsDynamicJoystick::OnDynamicJoystickSettingChange(bool val) {
    GlobalState::SetDynamicJoystickEnabled(val);
    MessageBus::Post(Messages::DYNAMIC_JOYSTICK_OPTION_CHANGED);
}

}  // namespace ocels
