#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeIds.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ocels {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, uint64_t id, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    int layer = 0;  // see Layers for the names
    Transform transform{*this};

    uint64_t id() const { return id_; }

    // "Untagged" until set. Set through SetTag, so that the scene can answer FindWithTag
    // from its index instead of a walk over every object.
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Deactivating calls OnDisable on every component below and stops their timed tasks.
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }

    // Adds a component. In a running scene an active object's new component gets
    // Awake and OnEnable at once; Start comes before its first Update.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        uint8_t perFrame = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) perFrame |= 1;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) perFrame |= 2;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) perFrame |= 4;
        Attach(std::move(c), perFrame, TypeIdOf<T>());
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_ && IsA<T>(c->classId_, c.get())) return CastKnown<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_ && IsA<T>(c->classId_, c.get())) out.push_back(CastKnown<T>(c.get()));
        return out;
    }
    // Searches this object and its children, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform.children())
            if (auto* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform; t; t = t->parent())
            if (auto* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool CompareTag(std::string_view t) const { return tag_ == t; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : transform.children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> c, uint8_t perFrame, uint32_t classId);
    void OnParentChanged();
    void RefreshActive(bool parentActive);

    Scene* scene_;
    uint64_t id_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace ocels
