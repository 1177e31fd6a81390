#include "menus/WhatsNewLog.h"

#include "engine/core/Localization.h"
#include "engine/core/Widgets.h"

namespace ocels {

std::string WhatsNewLog::FullText() {
    std::string text;
    for (size_t i = 0; i < kVersions.size(); ++i) {
        if (i > 0) text += "\n\n";
        text += kVersions[i].first;
        text += "\n";
        text += Localization::Get(kVersions[i].second);
    }
    return text;
}

void WhatsNewLog::OnEnable() {
    if (!label) label = GetComponent<Text>();
    if (label) label->text = FullText();
}

}  // namespace ocels
