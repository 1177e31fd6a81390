#pragma once
// A loaded scene: its objects, per-frame lists, timed tasks and scene systems
// (physics world, navigation mesh, ...). Objects are destroyed at the end of the frame.
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ocels {

class Scene;

// A per-scene service that takes part in the frame (physics, navigation, animation...).
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Once per fixed step, after the components' FixedUpdate.
    virtual void FixedStep(Scene&, float /*dt*/) {}
    // Once per frame, after the Update phase and before timed tasks.
    virtual void AfterUpdate(Scene&, float /*dt*/) {}
    // Called before the scene's objects are destroyed.
    virtual void OnUnload(Scene&) {}
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }

    // Creates an active object (under `parent` if given).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Marks for destruction at the end of the frame; children go with it. Harmless twice.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Destroys at once (scene teardown, tests); never call from inside that object's hooks.
    void DestroyImmediate(GameObject& object);

    GameObject* FindById(uint64_t id) const;
    // First active object with the name (like the engine's Find).
    GameObject* Find(std::string_view name) const;
    GameObject* FindIncludingInactive(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> RootObjects() const;

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            if (auto* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy_)) continue;
            for (auto* c : o->GetComponents<T>()) out.push_back(c);
        }
        return out;
    }

    // The scene system of type T, created on first use.
    template <class T>
    T& System() {
        auto& slot = systems_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
            systemOrder_.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <class T>
    T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    Scheduler& scheduler() { return scheduler_; }

    // While building, lifecycle calls wait, so that Awake sees every object of the scene.
    bool building() const { return building_; }
    void BeginBuild() { building_ = true; }
    // Runs Awake and OnEnable for every active object, in creation order.
    void FinishBuild();

    // Frame phases, called by the engine.
    void RunStarts();
    void RunFixedUpdate(float dt);
    void RunUpdate();
    void RunAfterUpdate(float dt);
    void RunTasks();
    void RunLateUpdate();
    void RunEndOfFrame();
    void FlushDestroyed();
    // Tears everything down: OnDisable/OnDestroy of every component, tasks stopped.
    void Unload();

    // Per-component-type update cost, when profiling is on.
    struct ProfileEntry {
        std::string type;
        double seconds = 0;
        uint64_t calls = 0;
    };
    void SetProfiling(bool on) { profiling_ = on; }
    std::vector<ProfileEntry> Profile() const;

private:
    friend class GameObject;
    friend class Component;

    void Register(Component& c);
    void Activate(Component& c);      // Awake if needed, then OnEnable
    void Deactivate(Component& c);    // OnDisable and task stop
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& o);
    void Compact();
    void RunList(std::vector<Component*>& list, void (Component::*hook)());

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<uint64_t, GameObject*> byId_;
    std::vector<Component*> updateList_, lateList_, fixedList_, pendingStart_;
    std::vector<uint64_t> destroyQueue_;
    std::vector<uint64_t> componentDestroyQueue_;
    std::unordered_map<uint64_t, Component*> componentsById_;  // queued component destroys
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    Scheduler scheduler_;
    bool building_ = false;
    bool unloading_ = false;
    bool listsDirty_ = false;
    bool profiling_ = false;
    std::unordered_map<std::string_view, ProfileEntry> profile_;
};

}  // namespace ocels
