#pragma once
// The base of every behaviour. The engine calls the hooks in this order:
//   Awake (once, when the object is first active) -> OnEnable -> Start (once, before the
//   first Update) -> FixedUpdate / Update / LateUpdate each frame -> OnDisable -> OnDestroy.
// Only components that override Update, LateUpdate or FixedUpdate are put on the
// per-frame lists (see GameObject::AddComponent).
#include "engine/core/MessageBus.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace ocels {

class GameObject;
class Transform;
class Scene;
class Collider;

// Gives a component class its name (used for singleton objects, profiling and dumps).
// It also lets the engine see hooks declared private.
#define OCELS_COMPONENT(Name)                                         \
    friend class ::ocels::GameObject;                                 \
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
