#pragma once
// The base of every behaviour. The engine calls the hooks in this order:
//   Awake (once, when the object is first active) -> OnEnable -> Start (once, before the
//   first Update) -> FixedUpdate / Update / LateUpdate each frame -> OnDisable -> OnDestroy.
// Only components that override Update, LateUpdate or FixedUpdate are put on the
// per-frame lists (see GameObject::AddComponent).
#include "engine/core/MessageBus.h"
#include "engine/core/Task.h"
#include "engine/core/TypeIds.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ocels {

class GameObject;
class Transform;
class Scene;
class Collider;
class Component;

// Which per-frame hooks a component class overrides (bit 0 Update, bit 1 LateUpdate, bit 2
// FixedUpdate): only those put it on the per-frame lists. OCELS_COMPONENT lets it see
// hooks declared private.
struct ComponentHooks {
    template <class T>
    static constexpr uint8_t PerFrame() {
        uint8_t perFrame = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) perFrame |= 1;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) perFrame |= 2;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) perFrame |= 4;
        return perFrame;
    }
};

// The component lookups, by the asked class's "is a" test (see TypeIds.h) instead of a
// template over it: whoever asks for a component needs this header, not GameObject.h.
// GameObject's own lookups are these too. All skip destroyed components; the ones over
// children go depth first and skip inactive objects unless asked not to.
struct ComponentLookup {
    using IsAFn = bool (*)(uint32_t typeId, Component* c);
    // Called with each match; `out` is the caller's collection.
    using VisitFn = void (*)(void* out, Component* c);

    static Component* First(const GameObject& object, IsAFn isA);
    static void Each(const GameObject& object, IsAFn isA, VisitFn visit, void* out);
    static Component* FirstInChildren(const GameObject& object, IsAFn isA, bool includeInactive);
    static void EachInChildren(const GameObject& object, IsAFn isA, bool includeInactive, VisitFn visit, void* out);
    static Component* FirstInParent(const GameObject& object, IsAFn isA);
    // Puts `c` on `object` (Awake and OnEnable at once in a running scene, see AddComponent).
    static void Attach(GameObject& object, std::unique_ptr<Component> c, uint8_t perFrame, uint32_t classId);

    template <class T>
    static T* As(Component* c) { return c ? CastKnown<T>(c) : nullptr; }
    template <class T>
    static T* First(const GameObject& object) { return As<T>(First(object, &IsA<T>)); }
    template <class T>
    static T* FirstInChildren(const GameObject& object, bool includeInactive) {
        return As<T>(FirstInChildren(object, &IsA<T>, includeInactive));
    }
    template <class T>
    static T* FirstInParent(const GameObject& object) { return As<T>(FirstInParent(object, &IsA<T>)); }
    template <class T>
    static std::vector<T*> All(const GameObject& object) {
        std::vector<T*> out;
        Each(object, &IsA<T>, &Push<T>, &out);
        return out;
    }
    template <class T>
    static std::vector<T*> AllInChildren(const GameObject& object, bool includeInactive) {
        std::vector<T*> out;
        EachInChildren(object, &IsA<T>, includeInactive, &Push<T>, &out);
        return out;
    }

private:
    template <class T>
    static void Push(void* out, Component* c) { static_cast<std::vector<T*>*>(out)->push_back(CastKnown<T>(c)); }
    static bool Live(Component* c, IsAFn isA);
};

// Adds a component of class T to `object`: GameObject::AddComponent, for code that has
// only this header.
template <class T, class... Args>
T& AddComponentTo(GameObject& object, Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    ComponentLookup::Attach(object, std::move(c), ComponentHooks::PerFrame<T>(), TypeIdOf<T>());
    return ref;
}

// Gives a component class its name (used for singleton objects, profiling and dumps).
// It also lets the engine see hooks declared private.
#define OCELS_COMPONENT(Name)                                         \
    friend class ::ocels::GameObject;                                 \
    friend struct ::ocels::ComponentHooks;                            \
                                                                      \
public:                                                               \
    static constexpr std::string_view TypeName() { return #Name; }    \
    std::string_view typeName() const override { return TypeName(); } \
                                                                      \
private:

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual std::string_view typeName() const { return "Component"; }

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Scene& scene() const;
    uint64_t instanceId() const { return instanceId_; }

    bool enabled() const { return enabled_; }
    // Enabling calls OnEnable (and Awake first, if it never ran); disabling calls OnDisable.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }

    // The components of this component's object, as GameObject's lookups of the same names
    // answer them.
    template <class T>
    T* GetComponent() const { return ComponentLookup::First<T>(*gameObject_); }
    template <class T>
    std::vector<T*> GetComponents() const { return ComponentLookup::All<T>(*gameObject_); }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return ComponentLookup::FirstInChildren<T>(*gameObject_, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return ComponentLookup::AllInChildren<T>(*gameObject_, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const { return ComponentLookup::FirstInParent<T>(*gameObject_); }

    // Timed tasks owned by this component.
    TaskHandle StartCoroutine(Task task);
    void StopCoroutine(TaskHandle handle);
    void StopAllCoroutines();
    bool IsRunning(TaskHandle handle) const;

    // Observers that are removed when this component is destroyed.
    template <class Kind, class F>
    void Observe(Kind kind, F&& fn) {
        subscriptions_.emplace_back(MessageBus::AddListener(kind, std::function<void()>(std::forward<F>(fn))));
    }
    template <class Param, class Kind, class F>
    void Observe(Kind kind, F&& fn) {
        subscriptions_.emplace_back(MessageBus::AddListener<Param>(kind, std::forward<F>(fn)));
    }
    // Drops every observer this component registered through Observe.
    void StopObserving() { subscriptions_.clear(); }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics contacts of a trigger collider on this object or on the other one.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The window gained or lost focus (the phone's rule: losing focus pauses).
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    // A click or tap that hit this object's collider directly.
    virtual void OnMouseDown() {}

private:
    friend class GameObject;
    friend class Scene;
    friend struct ComponentLookup;

    GameObject* gameObject_ = nullptr;
    uint64_t instanceId_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;
    uint8_t perFrame_ = 0;        // bit 0 Update, bit 1 LateUpdate, bit 2 FixedUpdate
    uint32_t classId_ = 0;        // TypeIdOf the class it was added as
    std::vector<Subscription> subscriptions_;
};

}  // namespace ocels
