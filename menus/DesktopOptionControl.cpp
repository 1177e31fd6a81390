#include "menus/DesktopOptionControl.h"

#include "engine/core/Widgets.h"
#include "rules/DesktopSettings.h"

#include <algorithm>
#include <cmath>

namespace ocels {

void DesktopOptionControl::OnEnable() { Show(); }

void DesktopOptionControl::Bind() {
    if (toggle)
        toggle->onValueChanged.push_back([this](bool on) {
            DesktopSettings::SetFlag(option, on);
            Show();
        });
    if (slider)
        slider->onValueChanged.push_back([this](float v) {
            DesktopSettings::SetNumber(option, v);
            if (valueLabel) valueLabel->text = DesktopSettings::Get(option);
        });
    if (button) button->AddListener([this] { Step(); });
}

void DesktopOptionControl::Show() {
    const std::string value = DesktopSettings::Get(option);
    if (toggle) toggle->SetIsOnWithoutNotify(value == "true");
    if (slider) slider->SetValueWithoutNotify(DesktopSettings::Number(option));
    if (valueLabel) valueLabel->text = value;
    if (button) {
        auto it = std::find(choices.begin(), choices.end(), value);
        const size_t i = static_cast<size_t>(it - choices.begin());
        button->label = it != choices.end() && i < choiceLabels.size() ? choiceLabels[i] : value;
    }
}

void DesktopOptionControl::Step() {
    if (choices.empty()) return;
    const std::string value = DesktopSettings::Get(option);
    auto it = std::find(choices.begin(), choices.end(), value);
    const size_t next = it == choices.end() ? 0 : (static_cast<size_t>(it - choices.begin()) + 1) % choices.size();
    DesktopSettings::Set(option, choices[next]);
    Show();
}

}  // namespace ocels
