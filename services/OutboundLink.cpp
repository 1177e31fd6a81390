#include "services/OutboundLink.h"

#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/platform/Shell.h"
#include "services/CustomEvents.h"

namespace ocels {

void OutboundLink::Start() {
    if (!onlyWhileLanguage.empty() && Localization::Get("Language") != onlyWhileLanguage) gameObject().SetActive(false);
}

void OutboundLink::Open() {
    if (!eventName.empty()) CustomEvents::SendEvent(eventName);
    Shell::OpenUrl(url);
}

}  // namespace ocels
