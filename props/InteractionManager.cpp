#include "props/InteractionManager.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/fpc/MouseDownDispatcher.h"
#include "engine/physics/PhysicsWorld.h"
#include "props/Interactable.h"
#include "rules/Messages.h"

namespace ocels {

void InteractionManager::Awake() {
    // The lock outlives levels; one left held by the level before (a piano note, a music
    // box still winding up when the player quit) would leave every prop here untappable.
    Interactable::InteractionEnd();
    Observe(Messages::INPUT_ON, [this] { isInputOn = true; });
    Observe(Messages::INPUT_OFF, [this] { isInputOn = false; });
}

void InteractionManager::Start() {
    layerMask = LayerMask::GetMask("Interactable");
    mainCamera = Camera::main();
}

Camera* InteractionManager::TapCamera() {
    // A camera replaced after the start (a new player camera) is taken again.
    if (!mainCamera.get()) mainCamera = Camera::main();
    return mainCamera.get();
}

void InteractionManager::Update() {
    if (!Input::PointerDown()) return;
    HandleTouches({TouchPoint{Input::TapPoint(), true}});
}

void InteractionManager::HandleTouches(const std::vector<TouchPoint>& touches) {
    if (!isInputOn) return;
    Camera* camera = TapCamera();
    auto* world = scene().FindSystem<PhysicsWorld>();
    if (!camera || !world) return;
    for (const TouchPoint& touch : touches) {
        if (!touch.began) continue;
        Ray ray = camera->ViewportPointToRay(camera->ScreenToViewport(touch.position));
        RaycastHit hit;
        if (!world->SphereCast(ray.origin, kRadius, ray.direction, kReach, layerMask, hit)) continue;
        if (hit.gameObject->CompareTag(kBlockerTag)) continue;
        float now = Time::time();
        if (now > lastInteraction + kDebounce) {
            if (auto* prop = hit.gameObject->GetComponent<Interactable>()) {
                bool uses = !Interactable::isAnyActive;
                uint64_t id = hit.gameObject->id();
                prop->TryInteract();
                lastInteraction = now;
                // The same click must not use the prop a second time by the direct path.
                if (uses)
                    if (auto* clicks = scene().FindSystem<MouseDownDispatcher>()) clicks->Consume(id);
            }
        }
        return;
    }
}

}  // namespace ocels
