#pragma once
// Cached references to scene objects and components that go null by themselves once
// what they point at is destroyed (or its scene is gone), so a cache can be read again
// instead of touching a dead object. They look the object up by id in the active scene.
// The header names the engine's classes only: including it costs a caller nothing.
#include <cstdint>

namespace ocels {

class Component;
class GameObject;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* o);  // NOLINT: a reference is made from a pointer
    // The object, or null when there is none or it was destroyed.
    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    uint64_t id() const { return id_; }

    // Whether `component` is still one of `object`'s live components; compared by
    // address only, so the pointer is never followed unless it is still there.
    static bool Holds(const GameObject& object, const Component* component);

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
        return o && ObjectRef::Holds(*o, static_cast<const Component*>(ptr_)) ? ptr_ : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    ObjectRef object_;
};

}  // namespace ocels
