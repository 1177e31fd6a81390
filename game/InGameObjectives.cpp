#include "game/InGameObjectives.h"

#include "engine/core/Widgets.h"
#include "rules/Messages.h"

namespace ocels {

void InGameObjectives::Awake() {
    label = GetComponent<Text>();
    Observe<std::string>(Messages::OBJECTIVE, [this](const std::string& text) { UpdateLabel(text); });
    // Empty until the bag manager posts the first line at its start.
    if (label) label->text.clear();
}

void InGameObjectives::UpdateLabel(const std::string& text) {
    if (label) label->text = text;
}

}  // namespace ocels
