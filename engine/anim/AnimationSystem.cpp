#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ocels {

namespace {
template <class T>
void AddTo(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
// While stepping, removal only blanks the slot, so the loop's indices stay valid.
template <class T>
void RemoveFrom(std::vector<T*>& list, T* item, bool stepping) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (stepping) *it = nullptr;
    else list.erase(it);
}
}  // namespace

void AnimationSystem::Add(Animator* a) { AddTo(animators_, a); }
void AnimationSystem::Remove(Animator* a) { RemoveFrom(animators_, a, stepping_); }
void AnimationSystem::Add(LegacyAnimation* a) { AddTo(legacy_, a); }
void AnimationSystem::Remove(LegacyAnimation* a) { RemoveFrom(legacy_, a, stepping_); }

size_t AnimationSystem::animatorCount() const {
    return static_cast<size_t>(std::count_if(animators_.begin(), animators_.end(), [](auto* a) { return a; }));
}
size_t AnimationSystem::legacyCount() const {
    return static_cast<size_t>(std::count_if(legacy_.begin(), legacy_.end(), [](auto* a) { return a; }));
}

void AnimationSystem::AfterUpdate(Scene&, float dt) {
    stepping_ = true;
    // Index loops: a state-enter callback may add animators (they start next frame).
    const size_t animators = animators_.size();
    for (size_t i = 0; i < animators; ++i)
        if (Animator* a = animators_[i])
            a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : dt);
    const size_t legacy = legacy_.size();
    for (size_t i = 0; i < legacy; ++i)
        if (LegacyAnimation* a = legacy_[i]) a->Advance(dt);
    stepping_ = false;
    std::erase(animators_, nullptr);
    std::erase(legacy_, nullptr);
}

void AnimationSystem::OnUnload(Scene&) {
    animators_.clear();
    legacy_.clear();
}

}  // namespace ocels
