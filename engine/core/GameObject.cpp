/*
 * Joins an object's components and its active flag to the scene that owns them. Attach takes
 * ownership of a component and registers it, while SetActive and OnParentChanged both feed
 * RefreshActive, which pushes a changed state down the tree and fires the scene's hooks. The
 * ComponentLookup functions walk the same component lists and parent links, filtering by a type
 * test passed in as a function.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace ocels {

// Shared across scenes, so a component created after a scene switch does not reuse an earlier id.
static uint64_t s_nextComponentId = 1;

GameObject::GameObject(Scene& scene, uint64_t id, std::string n) : name(std::move(n)), scene_(&scene), id_(id) {}

GameObject::~GameObject() = default;

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t perFrame, uint32_t classId) {
    // The reference stays good after the move below, because the component itself stays put on the
    // heap and only its owning pointer moves into the vector.
    Component& ref = *c;
    ref.gameObject_ = this;
    ref.instanceId_ = s_nextComponentId++;
    ref.perFrame_ = perFrame;
    ref.classId_ = classId;
    components_.push_back(std::move(c));
    scene_->Register(ref);
    // Activation comes last, once the component is owned, numbered and registered, so its hooks
    // can already find it. While the scene is being built, nothing is activated here.
    if (!scene_->building() && activeInHierarchy_ && !destroyed_) scene_->Activate(ref);
}

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // tag_ is not written here: the change goes through the scene, which keeps the tag index.
    scene_->Retag(*this, std::move(tag));
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform.parent();
    // An object without a parent counts as being under an active one, so its own flag decides.
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
    Transform* p = transform.parent();
    RefreshActive(p ? p->gameObject().activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Children depend only on this result, so an unchanged one ends the walk. Example: a parent
    // turns on but this object's activeSelf_ is false; now is false as before, and nothing below
    // is touched.
    if (now == activeInHierarchy_) return;
    // Set before the hooks run, so they see the new state and the check inside the loop can notice
    // a nested change.
    activeInHierarchy_ = now;
    ++scene_->objectsVersion_;
    if (!scene_->building() && !destroyed_) {
        // Index loops: a hook may add components or children.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyed_) continue;
            if (now) scene_->Activate(c);
            else scene_->Deactivate(c);
            if (activeInHierarchy_ != now) return;  // a hook flipped us back; it did the rest
        }
    }
    // A copy, since hooks may change the child list during the walk. The loop passes the member
    // rather than now: if one child's hook switches this object off again, the remaining children
    // get the current false, not a stale true.
    auto children = transform.children();
    for (auto* child : children) child->gameObject().RefreshActive(activeInHierarchy_);
}

// Destroyed components can still sit in the list, so each lookup filters them here.
bool ComponentLookup::Live(Component* c, IsAFn isA) { return !c->destroyed_ && isA(c->classId_, c); }

Component* ComponentLookup::First(const GameObject& object, IsAFn isA) {
    for (auto& c : object.components_)
        if (Live(c.get(), isA)) return c.get();
    return nullptr;
}

// The visitor must not add components to this object, as growing the vector would invalidate the
// loop.
void ComponentLookup::Each(const GameObject& object, IsAFn isA, VisitFn visit, void* out) {
    for (auto& c : object.components_)
        if (Live(c.get(), isA)) visit(out, c.get());
}

Component* ComponentLookup::FirstInChildren(const GameObject& object, IsAFn isA, bool includeInactive) {
    // An inactive start object gives null even if it holds a match itself, and an inactive child
    // hides its whole subtree.
    if (!includeInactive && !object.activeInHierarchy_) return nullptr;
    if (Component* c = First(object, isA)) return c;
    for (auto* child : object.transform.children())
        if (Component* c = FirstInChildren(child->gameObject(), isA, includeInactive)) return c;
    return nullptr;
}

void ComponentLookup::EachInChildren(const GameObject& object, IsAFn isA, bool includeInactive, VisitFn visit,
                                     void* out) {
    if (!includeInactive && !object.activeInHierarchy_) return;
    Each(object, isA, visit, out);
    for (auto* child : object.transform.children()) EachInChildren(child->gameObject(), isA, includeInactive, visit, out);
}

Component* ComponentLookup::FirstInParent(const GameObject& object, IsAFn isA) {
    // Starts at the object itself and ignores active flags on the way up.
    for (const Transform* t = &object.transform; t; t = t->parent())
        if (Component* c = First(t->gameObject(), isA)) return c;
    return nullptr;
}

void ComponentLookup::Attach(GameObject& object, std::unique_ptr<Component> c, uint8_t perFrame, uint32_t classId) {
    object.Attach(std::move(c), perFrame, classId);
}

}  // namespace ocels
