#pragma once
// Cached references to scene objects and components that go null by themselves once
// what they point at is destroyed (or its scene is gone), so a cache can be read again
// instead of touching a dead object. They look the object up by id in the active scene.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cstdint>

namespace ocels {

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* o) : id_(o ? o->id() : 0) {}  // NOLINT: a reference is made from a pointer
    // The object, or null when there is none or it was destroyed.
    GameObject* get() const {
        if (id_ == 0 || !Engine::Exists()) return nullptr;
        Scene* scene = Engine::Current().activeScene();
        return scene ? scene->FindById(id_) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* c) : ptr_(c), object_(c ? &c->gameObject() : nullptr) {}  // NOLINT
    // The component, or null when there is none or it or its object was destroyed.
    T* get() const {
        if (!ptr_) return nullptr;
        GameObject* o = object_.get();
        if (!o) return nullptr;
        // Compared by address only: the pointer is never followed unless it is still there.
        for (const auto& c : o->components())
            if (c.get() == static_cast<const Component*>(ptr_)) return c->destroyed() ? nullptr : ptr_;
        return nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    ObjectRef object_;
};

}  // namespace ocels
