#pragma once
// Runs an AnimatorController on a scene object: parameter values, the current state of
// each layer and its normalised time, advanced once a frame in game time after every
// Update (by the scene's AnimationSystem). The renderer poses the model from Pose().
//
// Triggers stay set until a transition uses them or ResetTrigger clears them. Play and
// CrossFade take effect at once. Without a controller the animator is free-form: any
// parameter may be set and Play(name) enters a state of that name (length 1 s), so
// placeholder models keep their state for tests.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f;  // whole part: loops done; fraction: progress in this loop
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = true;
    std::string tag;
    bool IsName(std::string_view n) const { return name == n; }
    bool IsTag(std::string_view t) const { return tag == t; }
};

// What the renderer draws for one layer: the current state at clip time `time`, blended
// in over the previous state's pose while `blend` < 1.
struct AnimatorPose {
    std::string state;
    float time = 0.0f;
    std::shared_ptr<const AnimationClip> clip;
    std::string fromState;
    float fromTime = 0.0f;
    float blend = 1.0f;
    float weight = 1.0f;
};

class Animator : public Component {
    OCELS_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> c) { SetController(std::move(c)); }

    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    // Off: disabling the animator (or its object) puts it back to its defaults.
    bool keepAnimatorStateOnDisable = false;
    // Called after a layer enters a state by Play, CrossFade or a transition (not when
    // put back to its defaults, which may happen while the scene is torn down).
    std::function<void(int layer, const std::string& state)> onStateEnter;

    // Sets the state machine and puts every layer in its default state.
    void SetController(std::shared_ptr<const AnimatorController> c);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Parameters. An unknown name is logged once per animator and ignored (free-form
    // animators create it).
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;
    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;
    void SetTrigger(std::string_view parameter);
    void ResetTrigger(std::string_view parameter);
    // True while the trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view parameter) const { return GetBool(parameter); }
    bool HasParameter(std::string_view parameter) const;

    // Enters `state` on `layer` (-1: the first layer that has it) at `normalizedTime`;
    // with the default time a state that is already current keeps its time.
    void Play(std::string_view state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    void Play(int stateHash, int layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());
    // As Play, blending the pose over `duration` seconds.
    void CrossFade(std::string_view state, float duration, int layer = -1,
                   float normalizedTime = -std::numeric_limits<float>::infinity());

    int layerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentState(int layer = 0) const;
    float normalizedTime(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    AnimatorPose Pose(int layer = 0) const;

    // Moves time on by `dt` seconds (times `speed`) and takes at most one transition per
    // layer. The AnimationSystem calls it; tests may too.
    void Advance(float dt);
    // Back to the default states and parameter values.
    void Rebind();

    static int StringToHash(std::string_view name);

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    struct LayerRuntime {
        std::string state;
        const AnimatorState* def = nullptr;  // null for free-form states
        double time = 0;                     // seconds into the state, unwrapped
        std::string fromState;
        double fromTime = 0;
        float fadeDuration = 0;
        float fadeElapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    Parameter* FindParam(std::string_view name, AnimatorParameterType type, bool creating);
    const Parameter* FindParamConst(std::string_view name) const;
    bool Holds(const AnimatorCondition& c) const;
    void Enter(int layer, std::string_view state, float normalizedTime, float fade, bool notify = true);
    int LayerOf(std::string_view state) const;
    float StateLength(const LayerRuntime& l) const;
    void WarnOnce(const std::string& what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> params_;
    std::vector<LayerRuntime> layers_{1};
    mutable std::set<std::string, std::less<>> warned_;
    bool registered_ = false;
};

}  // namespace ocels
