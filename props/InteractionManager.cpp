#include "props/InteractionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/fpc/MouseDownDispatcher.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "props/Furniture.h"
#include "props/Interactable.h"
#include "rules/Messages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace ocels {

namespace {

// How far along the ray it enters the box, if it does within `reach`.
std::optional<float> Entry(const Ray& ray, float reach, const Bounds& box) {
    float enter = 0.0f, leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis], d = ray.direction[axis];
        if (std::abs(d) < 1e-6f) {
            if (o < box.min[axis] || o > box.max[axis]) return std::nullopt;
            continue;
        }
        float a = (box.min[axis] - o) / d, b = (box.max[axis] - o) / d;
        if (a > b) std::swap(a, b);
        enter = std::max(enter, a);
        leave = std::min(leave, b);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

// What a tap that meets open furniture means: the thing lying in it, when the tap points
// at that thing before it points at the furniture. A drawer's front stands higher than
// what lies in it, so the tap's sphere would otherwise meet the front's edge first, and
// every tap at a bag in an open drawer would shut the drawer again.
GameObject* AimedInto(const RaycastHit& met, const Ray& ray, float reach) {
    auto* furniture = met.gameObject->GetComponent<Furniture>();
    if (!furniture || !furniture->isOpen) return nullptr;
    Collider* inside = furniture->contentCollider.get();
    if (!inside || !inside->isActiveAndEnabled() || !inside->live()) return nullptr;
    const auto atContents = Entry(ray, reach, inside->bounds());
    if (!atContents) return nullptr;
    const auto atFurniture = Entry(ray, reach, met.collider->bounds());
    if (atFurniture && *atFurniture <= *atContents) return nullptr;
    return &inside->gameObject();
}

}  // namespace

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

GameObject* InteractionManager::TargetAt(glm::vec2 point) {
    Camera* camera = TapCamera();
    auto* world = scene().FindSystem<PhysicsWorld>();
    if (!camera || !world) return nullptr;
    Ray ray = camera->ViewportPointToRay(camera->ScreenToViewport(point));
    RaycastHit hit;
    if (!world->SphereCast(ray.origin, kRadius, ray.direction, kReach, layerMask, hit)) return nullptr;
    if (hit.gameObject->CompareTag(kBlockerTag)) return nullptr;
    if (GameObject* inside = AimedInto(hit, ray, kReach + kRadius)) return inside;
    return hit.gameObject;
}

Interactable* InteractionManager::PropAt(glm::vec2 point) {
    if (!isInputOn) return nullptr;
    GameObject* target = TargetAt(point);
    return target ? target->GetComponent<Interactable>() : nullptr;
}

void InteractionManager::HandleTouches(const std::vector<TouchPoint>& touches) {
    if (!isInputOn) return;
    for (const TouchPoint& touch : touches) {
        if (!touch.began) continue;
        GameObject* tapped = TargetAt(touch.position);
        if (!tapped) continue;
        float now = Time::time();
        if (now > lastInteraction + kDebounce) {
            if (auto* prop = tapped->GetComponent<Interactable>()) {
                bool uses = !Interactable::isAnyActive;
                uint64_t id = tapped->id();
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
