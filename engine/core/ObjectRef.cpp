#include "engine/core/ObjectRef.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ocels {

ObjectRef::ObjectRef(GameObject* o) : id_(o ? o->id() : 0) {}

GameObject* ObjectRef::get() const {
    if (id_ == 0 || !Engine::Exists()) return nullptr;
    Scene* scene = Engine::Current().activeScene();
    return scene ? scene->FindById(id_) : nullptr;
}

bool ObjectRef::Holds(const GameObject& object, const Component* component) {
    for (const auto& c : object.components())
        if (c.get() == component) return !c->destroyed();
    return false;
}

}  // namespace ocels
