#pragma once
// A scene object: name, tag, layer, active flag, transform and components.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeIds.h"

#include <memory>
#include <string>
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
        return AddComponentTo<T>(*this, std::forward<Args>(args)...);
    }

    // The lookups (see Component.h): the first live component that is a T, or all of them.
    template <class T>
    T* GetComponent() const { return ComponentLookup::First<T>(*this); }
    template <class T>
    std::vector<T*> GetComponents() const { return ComponentLookup::All<T>(*this); }
    // Searches this object and its children, depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return ComponentLookup::FirstInChildren<T>(*this, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return ComponentLookup::AllInChildren<T>(*this, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const { return ComponentLookup::FirstInParent<T>(*this); }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool CompareTag(std::string_view t) const { return tag_ == t; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    friend struct ComponentLookup;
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
