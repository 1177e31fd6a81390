#pragma once
// A loaded scene: its objects, per-frame lists, timed tasks and scene systems
// (physics world, navigation mesh, ...). Objects are destroyed at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TypeIds.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ocels {

class GameObject;
class Scene;
class Transform;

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
    // Active objects with the tag, in creation order; answered from a per-tag index.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Grows whenever an object is created, destroyed, activated or deactivated: a cache of
    // a name lookup holds while it stands still (a rename in place is not counted).
    uint64_t objectsVersion() const { return objectsVersion_; }
    std::vector<GameObject*> RootObjects() const;

    // Both look only at the components of the classes that are a T (see TypeIds.h), and
    // answer in the order of a walk over the objects and their components.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        Component* best = nullptr;
        for (uint32_t cls : ClassesOf<T>()) {
            for (Component* c : byClass_[cls]) {
                if (!Eligible(*c, includeInactive)) continue;
                if (!best || Before(*c, *best)) best = c;
                break;
            }
        }
        return best ? CastKnown<T>(best) : nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        const std::vector<uint32_t>& classes = ClassesOf<T>();
        std::vector<Component*> found;
        for (uint32_t cls : classes)
            for (Component* c : byClass_[cls])
                if (Eligible(*c, includeInactive)) found.push_back(c);
        if (classes.size() > 1) std::sort(found.begin(), found.end(), [](Component* a, Component* b) { return Before(*a, *b); });
        out.reserve(found.size());
        for (Component* c : found) out.push_back(CastKnown<T>(c));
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
    void Retag(GameObject& o, std::string tag);
    void Unindex(GameObject& o);
    // The indexed objects with this tag (in creation order), or null; "Untagged" is not indexed.
    const std::vector<GameObject*>* Tagged(std::string_view tag) const;
    void Activate(Component& c);      // Awake if needed, then OnEnable
    void Deactivate(Component& c);    // OnDisable and task stop
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& o);
    void Compact();
    void RunList(std::vector<Component*>& list, void (Component::*hook)());

    // The components of each class in the scene, in walk order (object id, then component id).
    static bool Before(const Component& a, const Component& b);
    static bool Eligible(const Component& c, bool includeInactive);
    void AddToClass(Component& c);
    void RemoveFromClass(Component& c);
    // The classes seen in this scene whose components are a T, kept up to date as classes appear.
    struct ClassQuery {
        size_t checked = 0;             // entries of classesSeen_ looked at so far
        std::vector<uint32_t> matching;
        std::vector<uint32_t> unknown;  // seen, but no component left to ask yet
    };
    template <class T>
    const std::vector<uint32_t>& ClassesOf() const {
        uint32_t q = TypeIdOf<T>();
        if (q >= queries_.size()) queries_.resize(q + 1);
        ClassQuery& cq = queries_[q];
        if (cq.checked == classesSeen_.size() && cq.unknown.empty()) return cq.matching;
        auto ask = [&](uint32_t cls) {
            const auto& list = byClass_[cls];
            if (list.empty()) return false;
            if (IsA<T>(cls, list.front())) cq.matching.push_back(cls);
            return true;
        };
        std::erase_if(cq.unknown, ask);
        for (; cq.checked < classesSeen_.size(); ++cq.checked)
            if (uint32_t cls = classesSeen_[cq.checked]; !ask(cls)) cq.unknown.push_back(cls);
        return cq.matching;
    }

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unordered_map<uint64_t, GameObject*> byId_;
    struct TagHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::vector<GameObject*>, TagHash, std::equal_to<>> byTag_;
    std::vector<Component*> updateList_, lateList_, fixedList_, pendingStart_, startBatch_;
    std::vector<uint64_t> destroyQueue_;
    std::vector<uint64_t> componentDestroyQueue_;
    std::unordered_map<uint64_t, Component*> componentsById_;  // queued component destroys
    std::vector<std::vector<Component*>> byClass_;  // indexed by class id
    std::vector<bool> classKnown_;                  // indexed by class id
    std::vector<uint32_t> classesSeen_;
    mutable std::vector<ClassQuery> queries_;       // indexed by the asked class's id
    std::unordered_map<std::type_index, std::unique_ptr<SceneSystem>> systems_;
    std::vector<SceneSystem*> systemOrder_;
    Scheduler scheduler_;
    uint64_t objectsVersion_ = 0;
    bool building_ = false;
    bool unloading_ = false;
    bool listsDirty_ = false;
    bool profiling_ = false;
    std::unordered_map<std::string_view, ProfileEntry> profile_;
};

}  // namespace ocels
