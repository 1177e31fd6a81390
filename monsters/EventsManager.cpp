#include "monsters/EventsManager.h"

#include "rules/Messages.h"
#include "services/CustomEvents.h"

namespace ocels {

void EventsManager::Awake() {
    Observe<bool>(Messages::CHASE, [this](bool started) {
        if (!started) return;
        CustomEvents::SendEvent("Ghost is chasing", {std::string("Which chase is it?"), ghostChasingCounter});
        ++ghostChasingCounter;
    });
}

}  // namespace ocels
