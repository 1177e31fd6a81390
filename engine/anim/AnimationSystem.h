#pragma once
// Advances every enabled Animator and LegacyAnimation of a scene once a frame, after
// all Updates and before timed tasks and LateUpdate (so LateUpdate can override a pose).
#include "engine/core/Scene.h"

#include <vector>

namespace ocels {

class Animator;
class LegacyAnimation;

class AnimationSystem : public SceneSystem {
public:
    explicit AnimationSystem(Scene&) {}

    void AfterUpdate(Scene&, float dt) override;
    void OnUnload(Scene&) override;

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(LegacyAnimation* a);
    void Remove(LegacyAnimation* a);
    size_t animatorCount() const;
    size_t legacyCount() const;

private:
    std::vector<Animator*> animators_;
    std::vector<LegacyAnimation*> legacy_;
    bool stepping_ = false;
};

}  // namespace ocels
