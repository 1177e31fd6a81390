#include "menus/ApplicationVersioon.h"

#include "engine/core/Widgets.h"
#include "engine/platform/Application.h"

namespace ocels {

void ApplicationVersioon::OnEnable() {
    if (!label) label = GetComponent<Text>();
    if (label) label->text = std::string(Application::version());
}

}  // namespace ocels
