#include "props/Interactable.h"

#include "engine/core/Scene.h"
#include "engine/fpc/MouseDownDispatcher.h"
#include "props/InteractionManager.h"

namespace ocels {

void Interactable::Awake() {
    // A level with props taps them: make sure the manager and the click path exist.
    InteractionManager::Instance();
    scene().System<MouseDownDispatcher>();
}

void Interactable::TryInteract() {
    if (isAnyActive) return;
    isAnyActive = true;
    Clicked();
}

void Interactable::OnMouseDown() {
    if (AnswersMousePress()) Clicked();
}

}  // namespace ocels
