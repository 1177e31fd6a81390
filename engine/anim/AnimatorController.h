#pragma once
// The state machine an Animator runs: parameters with defaults, layers of named states,
// and transitions (from a state or from any state, on conditions over the parameters
// and/or an exit time). Shared by every animator that uses it.
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultValue = 0.0f;   // bools and triggers: non-zero is true
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;   // If/IfNot for bools and triggers
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name;
    float length = 1.0f;                    // seconds; a clip's length when a clip is given
    float speed = 1.0f;
    bool loop = true;
    std::string tag;
    std::shared_ptr<const AnimationClip> clip;  // optional: poses and transform tracks
};

struct AnimatorTransition {
    std::string from;                  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of `from` after which it may fire
    float duration = 0.1f;             // cross-fade seconds (the renderer's blend)
    bool canTransitionToSelf = true;   // for any-state transitions
};

struct AnimatorLayer {
    std::string name = "Base Layer";
    float weight = 1.0f;
    std::vector<AnimatorState> states;
    std::string defaultState;          // the first state when empty
    std::vector<AnimatorTransition> transitions;  // any-state ones are tried first

    const AnimatorState* FindState(std::string_view stateName) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Building helpers; each returns *this so a controller reads as a list.
    AnimatorController& AddParameter(std::string parameter, AnimatorParameterType type, float defaultValue = 0.0f);
    AnimatorController& AddState(std::string state, float length = 1.0f, bool loop = true, int layer = 0);
    AnimatorController& AddState(AnimatorState state, int layer = 0);
    AnimatorController& AddTransition(AnimatorTransition transition, int layer = 0);
    // Shorthands: a transition on one trigger or one bool.
    AnimatorController& OnTrigger(std::string from, std::string to, std::string trigger, int layer = 0);
    AnimatorController& OnBool(std::string from, std::string to, std::string boolean, bool value, int layer = 0);

    const AnimatorParameter* FindParameter(std::string_view parameter) const;

    // Reads a controller from JSON text:
    //   {"parameters": [{"name": "walk", "type": "trigger"}],
    //    "layers": [{"name": "Base Layer", "default": "idle",
    //                "states": [{"name": "idle", "length": 2, "loop": true}],
    //                "transitions": [{"from": "", "to": "walk", "conditions": [{"parameter": "walk", "mode": "if"}]}]}]}
    // Null (and the reason in `error`) when it is malformed.
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text, std::string* error = nullptr);
};

}  // namespace ocels
