#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

namespace ocels {

static uint64_t s_nextObjectId = 1;

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() { Unload(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    auto obj = std::make_unique<GameObject>(*this, s_nextObjectId++, std::move(name));
    GameObject& ref = *obj;
    ++objectsVersion_;
    byId_[ref.id_] = &ref;
    objects_.push_back(std::move(obj));
    if (parent) {
        ref.transform.parent_ = parent;
        parent->children_.push_back(&ref.transform);
        ref.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    return ref;
}

GameObject* Scene::FindById(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() || it->second->destroyed_ ? nullptr : it->second;
}

GameObject* Scene::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->activeInHierarchy_ && o->name == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (auto& o : objects_)
        if (!o->destroyed_ && o->name == name) return o.get();
    return nullptr;
}

namespace {
constexpr std::string_view kUntagged = "Untagged";
bool ById(const GameObject* a, const GameObject* b) { return a->id() < b->id(); }
}  // namespace

void Scene::Unindex(GameObject& o) {
    if (o.tag_ == kUntagged) return;
    if (auto it = byTag_.find(o.tag_); it != byTag_.end()) {
        auto& list = it->second;
        auto at = std::lower_bound(list.begin(), list.end(), &o, ById);
        if (at != list.end() && *at == &o) list.erase(at);
    }
}

void Scene::Retag(GameObject& o, std::string tag) {
    Unindex(o);
    o.tag_ = std::move(tag);
    // An object already taken out of the scene stays out of the index.
    if (o.tag_ == kUntagged || !byId_.count(o.id_)) return;
    auto& list = byTag_[o.tag_];
    list.insert(std::upper_bound(list.begin(), list.end(), &o, ById), &o);
}

const std::vector<GameObject*>* Scene::Tagged(std::string_view tag) const {
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? nullptr : &it->second;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    if (tag == kUntagged) {
        for (auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o.get();
        return nullptr;
    }
    if (auto* list = Tagged(tag))
        for (GameObject* o : *list)
            if (!o->destroyed_ && o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    if (tag == kUntagged) {
        for (auto& o : objects_)
            if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
        return out;
    }
    if (auto* list = Tagged(tag))
        for (GameObject* o : *list)
            if (!o->destroyed_ && o->activeInHierarchy_) out.push_back(o);
    return out;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->destroyed_ && !o->transform.parent()) out.push_back(o.get());
    return out;
}

bool Scene::Before(const Component& a, const Component& b) {
    uint64_t oa = a.gameObject_->id_, ob = b.gameObject_->id_;
    return oa != ob ? oa < ob : a.instanceId_ < b.instanceId_;
}

bool Scene::Eligible(const Component& c, bool includeInactive) {
    const GameObject& o = *c.gameObject_;
    return !c.destroyed_ && !o.destroyed_ && (includeInactive || o.activeInHierarchy_);
}

void Scene::AddToClass(Component& c) {
    if (c.classId_ >= byClass_.size()) {
        byClass_.resize(c.classId_ + 1);
        classKnown_.resize(c.classId_ + 1, false);
    }
    if (!classKnown_[c.classId_]) {
        classKnown_[c.classId_] = true;
        classesSeen_.push_back(c.classId_);
    }
    auto& list = byClass_[c.classId_];
    // Almost always the newest object: the end.
    if (list.empty() || Before(*list.back(), c)) list.push_back(&c);
    else list.insert(std::upper_bound(list.begin(), list.end(), &c, [](Component* a, Component* b) { return Before(*a, *b); }), &c);
}

void Scene::RemoveFromClass(Component& c) {
    auto& list = byClass_[c.classId_];
    auto it = std::lower_bound(list.begin(), list.end(), &c, [](Component* a, Component* b) { return Before(*a, *b); });
    if (it != list.end() && *it == &c) list.erase(it);
}

void Scene::Register(Component& c) {
    AddToClass(c);
    if (c.perFrame_ & 1) updateList_.push_back(&c);
    if (c.perFrame_ & 2) lateList_.push_back(&c);
    if (c.perFrame_ & 4) fixedList_.push_back(&c);
}

void Scene::Activate(Component& c) {
    if (c.destroyed_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.gameObject_->activeInHierarchy_) {
        c.enabledCalled_ = true;
        c.OnEnable();
        if (!c.started_) pendingStart_.push_back(&c);
    }
}

void Scene::Deactivate(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        c.OnDisable();
    }
    scheduler_.StopAll(&c);
}

void Scene::FinishBuild() {
    building_ = false;
    // Index loop: Awake may create more objects, which activate themselves.
    size_t n = objects_.size();
    for (size_t i = 0; i < n; ++i) {
        GameObject& o = *objects_[i];
        if (o.destroyed_ || !o.activeInHierarchy_) continue;
        for (size_t k = 0; k < o.components_.size(); ++k) Activate(*o.components_[k]);
    }
}

void Scene::RunStarts() {
    if (pendingStart_.empty()) return;
    // Two lists swapped in turn, so that a frame with components waiting to be enabled
    // allocates nothing.
    std::vector<Component*>& batch = startBatch_;
    batch.clear();
    batch.swap(pendingStart_);
    for (auto* c : batch) {
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            pendingStart_.push_back(c);  // starts when it is next enabled
            continue;
        }
        c->started_ = true;
        c->Start();
    }
    batch.clear();
}

void Scene::RunList(std::vector<Component*>& list, void (Component::*hook)()) {
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->destroyed_ || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        if (profiling_) {
            auto t0 = std::chrono::steady_clock::now();
            (c->*hook)();
            auto& e = profile_[c->typeName()];
            if (e.type.empty()) e.type = std::string(c->typeName());
            e.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            e.calls++;
        } else {
            (c->*hook)();
        }
    }
}

void Scene::RunFixedUpdate(float dt) {
    RunList(fixedList_, &Component::FixedUpdate);
    for (auto* s : systemOrder_) s->FixedStep(*this, dt);
}

void Scene::RunUpdate() { RunList(updateList_, &Component::Update); }

void Scene::RunAfterUpdate(float dt) {
    for (auto* s : systemOrder_) s->AfterUpdate(*this, dt);
}

void Scene::RunTasks() {
    scheduler_.ResumeTimed(Time::frameCount(), Time::timeAsDouble(), Time::realtimeAsDouble());
}

void Scene::RunLateUpdate() { RunList(lateList_, &Component::LateUpdate); }

void Scene::RunEndOfFrame() { scheduler_.ResumeEndOfFrame(); }

static void markDestroyed(GameObject& o, std::vector<GameObject*>& all) {
    all.push_back(&o);
    for (auto* child : o.transform.children()) markDestroyed(child->gameObject(), all);
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    ++objectsVersion_;
    destroyQueue_.push_back(object.id_);
    std::vector<GameObject*> all;
    markDestroyed(object, all);
    for (auto* o : all) o->destroyed_ = true;
}

void Scene::Destroy(Component& component) {
    if (component.destroyed_) return;
    componentDestroyQueue_.push_back(component.instanceId_);
    componentsById_[component.instanceId_] = &component;
}

void Scene::DestroyImmediate(GameObject& object) {
    object.destroyed_ = true;
    DestroyObjectNow(object);
    Compact();
}

void Scene::DestroyComponentNow(Component& c) {
    bool wasAwake = c.awoken_;
    Deactivate(c);
    c.destroyed_ = true;
    RemoveFromClass(c);
    if (wasAwake) c.OnDestroy();
    c.subscriptions_.clear();
    scheduler_.StopAll(&c);
    componentsById_.erase(c.instanceId_);
    listsDirty_ = true;
}

void Scene::DestroyObjectNow(GameObject& o) {
    // Children first, so that a child's OnDestroy still finds its parent.
    auto children = o.transform.children();
    for (auto* child : children) {
        child->gameObject().destroyed_ = true;
        DestroyObjectNow(child->gameObject());
    }
    for (size_t i = 0; i < o.components_.size(); ++i)
        if (!o.components_[i]->destroyed_) DestroyComponentNow(*o.components_[i]);
    o.transform.DetachFromParent();
    o.destroyed_ = true;
    ++objectsVersion_;
    Unindex(o);
    byId_.erase(o.id_);
    listsDirty_ = true;
}

void Scene::FlushDestroyed() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto id : comps) {
            auto it = componentsById_.find(id);
            if (it == componentsById_.end()) continue;
            Component* c = it->second;
            componentsById_.erase(it);
            if (!c->destroyed_) DestroyComponentNow(*c);
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto id : objs) {
            // Looked up again: a parent destroyed first already took this one with it.
            auto it = byId_.find(id);
            if (it != byId_.end()) DestroyObjectNow(*it->second);
        }
    }
    Compact();
}

void Scene::Compact() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    auto dead = [](Component* c) { return c->destroyed_; };
    std::erase_if(updateList_, dead);
    std::erase_if(lateList_, dead);
    std::erase_if(fixedList_, dead);
    std::erase_if(pendingStart_, dead);
    for (auto& o : objects_) std::erase_if(o->components_, [](auto& c) { return c->destroyed_; });
    std::erase_if(objects_, [this](auto& o) { return !byId_.count(o->id_); });
}

void Scene::Unload() {
    if (unloading_) return;
    unloading_ = true;
    for (auto* s : systemOrder_) s->OnUnload(*this);
    for (auto* root : RootObjects()) Destroy(*root);
    FlushDestroyed();
    scheduler_.StopEverything();
    // Systems go after the objects, whose components may still hold handles into them.
    systemOrder_.clear();
    systems_.clear();
}

std::vector<Scene::ProfileEntry> Scene::Profile() const {
    std::vector<ProfileEntry> out;
    for (auto& [k, v] : profile_) out.push_back(v);
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.seconds > b.seconds; });
    return out;
}

}  // namespace ocels
