#include "props/Furniture.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "props/PropContents.h"

#include <algorithm>

namespace ocels {

void Furniture::Awake() {
    Interactable::Awake();
    // A level file puts the contents inside as children.
    if (!contentCollider.get()) contentCollider = PropContents::Find(gameObject());
}

void Furniture::Start() {
    furnitureRenderer = GetComponent<MeshRenderer>();
    if (auto* c = contentCollider.get()) c->SetEnabled(false);
}

void Furniture::Clicked() {
    if (furnitureRenderer && materialAfterInteraction) furnitureRenderer->SetSharedMaterial(materialAfterInteraction);
    isOpen = !isOpen;
    if (auto* c = contentCollider.get()) c->SetEnabled(isOpen);
    InteractionEnd();
    Audio::PlaySound(soundGroupName, {}, 1.0f, transform().position());
}

Task Furniture::Move(std::function<void(float)> pose) {
    const float start = Time::time();
    // Two movements may run at once (a second tap mid-way): the later one sets the pose
    // last in each frame and so wins.
    while (Time::time() - start < totalTime) {
        pose(std::clamp((Time::time() - start) / totalTime, 0.0f, 1.0f));
        co_await NextFrame();
    }
    // A frame rarely falls exactly on the end; without this it would stop a frame short.
    pose(1.0f);
}

}  // namespace ocels
