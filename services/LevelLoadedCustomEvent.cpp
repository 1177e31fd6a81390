#include "services/LevelLoadedCustomEvent.h"

#include "services/CustomEvents.h"

namespace ocels {

void LevelLoadedCustomEvent::Start() { CustomEvents::LevelLoaded(); }

}  // namespace ocels
