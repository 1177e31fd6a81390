#include "game/DOOREXIT2.h"

#include "engine/core/Engine.h"
#include "engine/fpc/MouseDownDispatcher.h"
#include "game/MoneyBagsManager.h"

namespace ocels {

void DOOREXIT2::Awake() {
    // The door only answers presses, so the scene needs the click path.
    scene().System<MouseDownDispatcher>();
}

void DOOREXIT2::OnMouseDown() {
    if (MoneyBagsManager::Instance().CanEscape()) Engine::Current().LoadScene("MenuLoader");
}

}  // namespace ocels
