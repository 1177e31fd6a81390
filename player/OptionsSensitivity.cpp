#include "player/OptionsSensitivity.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Widgets.h"
#include "engine/fpc/FirstPersonInput.h"
#include "rules/GlobalState.h"

#include <cstdio>

namespace ocels {

std::string OptionsSensitivity::LabelText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

void OptionsSensitivity::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    const float v = GlobalState::Sensitivity();
    if (slider) slider->SetValueWithoutNotify(v);
    if (sensitivityLabel) sensitivityLabel->text = LabelText(v);
}

void OptionsSensitivity::SetSensitivity(float value) {
    if (!playerInput)
        if (GameObject* player = scene().FindWithTag("Player")) playerInput = player->GetComponentInChildren<FirstPersonInput>();
    if (playerInput) playerInput->SetLookSensitivity(value, value);
    GlobalState::SetSensitivity(value);
    if (sensitivityLabel) sensitivityLabel->text = LabelText(value);
}

}  // namespace ocels
