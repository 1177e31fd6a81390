#include "engine/fpc/MouseDownDispatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace ocels {

void MouseDownDispatcher::Consume(uint64_t objectId) {
    consumedFrame_ = Time::frameCount();
    consumedObject_ = objectId;
}

void MouseDownDispatcher::AfterUpdate(Scene& scene, float) {
    if (!Input::PointerDown()) return;
    Camera* camera = Camera::main();
    auto* world = scene.FindSystem<PhysicsWorld>();
    if (!camera || !world || &camera->scene() != &scene) return;
    Ray ray = camera->ViewportPointToRay(camera->ScreenToViewport(Input::TapPoint()));
    RaycastHit hit;
    if (!world->Raycast(ray.origin, ray.direction, camera->farClipPlane, LayerMask::DefaultRaycastLayers(), hit))
        return;
    GameObject& target = *hit.gameObject;
    if (consumedFrame_ == Time::frameCount() && consumedObject_ == target.id()) return;
    lastPressed_ = target.id();
    uint64_t id = target.id();
    // A handler may destroy or deactivate the object: look it up again before each call.
    for (size_t i = 0;; ++i) {
        GameObject* o = scene.FindById(id);
        if (!o || o->destroyed() || !o->activeInHierarchy() || i >= o->components().size()) break;
        Component& c = *o->components()[i];
        if (c.isActiveAndEnabled()) c.OnMouseDown();
    }
}

}  // namespace ocels
