#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {
const std::string kNoState;

bool IsBoolLike(AnimatorParameterType t) {
    return t == AnimatorParameterType::Bool || t == AnimatorParameterType::Trigger;
}
bool Compatible(AnimatorParameterType have, AnimatorParameterType want) {
    return have == want || (IsBoolLike(have) && IsBoolLike(want));
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    Rebind();
}

void Animator::Rebind() {
    params_.clear();
    layers_.assign(controller_ && !controller_->layers.empty() ? controller_->layers.size() : 1, LayerRuntime{});
    if (!controller_) return;
    for (const auto& p : controller_->parameters) params_.push_back({p.name, p.type, p.defaultValue});
    for (size_t i = 0; i < controller_->layers.size(); ++i) {
        const AnimatorLayer& layer = controller_->layers[i];
        const std::string& first = !layer.defaultState.empty() ? layer.defaultState
                                   : layer.states.empty()      ? kNoState
                                                               : layer.states.front().name;
        if (!first.empty()) Enter(static_cast<int>(i), first, 0.0f, 0.0f, false);
    }
}

void Animator::WarnOnce(const std::string& what) const {
    if (!warned_.emplace(what).second) return;
    Log::Warn("animator on '" + gameObject().name + "': " + what);
}

Animator::Parameter* Animator::FindParam(std::string_view name, AnimatorParameterType type, bool creating) {
    for (auto& p : params_)
        if (p.name == name) {
            if (Compatible(p.type, type)) return &p;
            WarnOnce("parameter '" + std::string(name) + "' has another type");
            return nullptr;
        }
    if (!controller_ && creating) {
        // Free-form animators take whatever the game sets.
        params_.push_back({std::string(name), type, 0.0f});
        return &params_.back();
    }
    if (controller_) WarnOnce("parameter '" + std::string(name) + "' does not exist");
    return nullptr;
}

const Animator::Parameter* Animator::FindParamConst(std::string_view name) const {
    for (const auto& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (auto* p = FindParam(parameter, AnimatorParameterType::Bool, true)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view parameter) const {
    const Parameter* p = FindParamConst(parameter);
    if (!p && controller_) WarnOnce("parameter '" + std::string(parameter) + "' does not exist");
    return p && p->value != 0.0f;
}
void Animator::SetFloat(std::string_view parameter, float value) {
    if (auto* p = FindParam(parameter, AnimatorParameterType::Float, true)) p->value = value;
}
float Animator::GetFloat(std::string_view parameter) const {
    const Parameter* p = FindParamConst(parameter);
    if (!p && controller_) WarnOnce("parameter '" + std::string(parameter) + "' does not exist");
    return p ? p->value : 0.0f;
}
void Animator::SetInteger(std::string_view parameter, int value) {
    if (auto* p = FindParam(parameter, AnimatorParameterType::Int, true)) p->value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view parameter) const {
    return static_cast<int>(std::lround(GetFloat(parameter)));
}
void Animator::SetTrigger(std::string_view parameter) {
    if (auto* p = FindParam(parameter, AnimatorParameterType::Trigger, true)) p->value = 1.0f;
}
void Animator::ResetTrigger(std::string_view parameter) {
    if (auto* p = FindParam(parameter, AnimatorParameterType::Trigger, true)) p->value = 0.0f;
}
bool Animator::HasParameter(std::string_view parameter) const { return FindParamConst(parameter) != nullptr; }

int Animator::LayerOf(std::string_view state) const {
    if (!controller_) return 0;
    for (size_t i = 0; i < controller_->layers.size(); ++i)
        if (controller_->layers[i].FindState(state)) return static_cast<int>(i);
    return -1;
}

float Animator::StateLength(const LayerRuntime& l) const {
    float len = l.def ? (l.def->clip ? l.def->clip->length : l.def->length) : 1.0f;
    return len > 1e-6f ? len : 1e-6f;
}

void Animator::Enter(int layer, std::string_view state, float normalizedTime, float fade, bool notify) {
    LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    if (fade > 0.0f && !l.state.empty()) {
        l.fromState = l.state;
        l.fromTime = l.time;
        l.fadeDuration = fade;
    } else {
        l.fromState.clear();
        l.fromTime = 0;
        l.fadeDuration = 0;
    }
    l.fadeElapsed = 0;
    l.state = std::string(state);
    l.def = controller_ ? controller_->layers[static_cast<size_t>(layer)].FindState(state) : nullptr;
    l.time = static_cast<double>(normalizedTime) * StateLength(l);
    if (notify && onStateEnter) onStateEnter(layer, l.state);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    int li = layer >= 0 ? layer : LayerOf(state);
    if (controller_) {
        if (li < 0 || li >= layerCount() || !controller_->layers[static_cast<size_t>(li)].FindState(state)) {
            WarnOnce("state '" + std::string(state) + "' does not exist");
            return;
        }
    } else if (static_cast<size_t>(li) >= layers_.size()) {
        layers_.resize(static_cast<size_t>(li) + 1);
    }
    LayerRuntime& l = layers_[static_cast<size_t>(li)];
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (l.state == state) return;  // already there: keep its time
        normalizedTime = 0.0f;
    }
    Enter(li, state, normalizedTime, 0.0f);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (controller_) {
        for (const auto& lay : controller_->layers)
            for (const auto& s : lay.states)
                if (StringToHash(s.name) == stateHash) return Play(s.name, layer, normalizedTime);
    } else {
        for (const auto& l : layers_)
            if (StringToHash(l.state) == stateHash) return Play(std::string(l.state), layer, normalizedTime);
    }
    WarnOnce("no state with hash " + std::to_string(stateHash));
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTime) {
    int li = layer >= 0 ? layer : LayerOf(state);
    if (li < 0 || (controller_ && (li >= layerCount() || !controller_->layers[static_cast<size_t>(li)].FindState(state)))) {
        WarnOnce("state '" + std::string(state) + "' does not exist");
        return;
    }
    if (static_cast<size_t>(li) >= layers_.size()) layers_.resize(static_cast<size_t>(li) + 1);
    if (std::isinf(normalizedTime)) normalizedTime = 0.0f;
    Enter(li, state, normalizedTime, duration);
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Parameter* p = FindParamConst(c.parameter);
    if (!p) return false;
    switch (c.mode) {
        case ConditionMode::If: return p->value != 0.0f;
        case ConditionMode::IfNot: return p->value == 0.0f;
        case ConditionMode::Greater: return p->value > c.threshold;
        case ConditionMode::Less: return p->value < c.threshold;
        case ConditionMode::Equals: return p->value == c.threshold;
        case ConditionMode::NotEqual: return p->value != c.threshold;
    }
    return false;
}

void Animator::Advance(float dt) {
    const float step = dt * speed;
    for (size_t i = 0; i < layers_.size(); ++i) {
        LayerRuntime& l = layers_[i];
        const float stateSpeed = l.def ? l.def->speed : 1.0f;
        l.time += static_cast<double>(step) * stateSpeed;
        if (l.fadeDuration > 0.0f) {
            l.fromTime += static_cast<double>(step);
            l.fadeElapsed += step;
            if (l.fadeElapsed >= l.fadeDuration) {
                l.fadeDuration = 0;
                l.fromState.clear();
            }
        }
        if (!controller_ || i >= controller_->layers.size()) continue;

        // One transition per layer and frame: any-state ones first, then the current
        // state's, each list in order. The first whose conditions all hold wins and uses
        // up the triggers it tested.
        const AnimatorLayer& layer = controller_->layers[i];
        const AnimatorTransition* chosen = nullptr;
        const float nt = normalizedTime(static_cast<int>(i));
        for (int pass = 0; pass < 2 && !chosen; ++pass)
            for (const auto& t : layer.transitions) {
                const bool fromAny = t.from.empty();
                if (pass == 0 ? !fromAny : (fromAny || t.from != l.state)) continue;
                if (fromAny && !t.canTransitionToSelf && t.to == l.state) continue;
                if (t.conditions.empty() && !t.hasExitTime) continue;  // could never be decided
                if (t.hasExitTime && nt < t.exitTime) continue;
                if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                                 [this](const AnimatorCondition& c) { return Holds(c); }))
                    continue;
                chosen = &t;
                break;
            }
        if (!chosen) continue;
        for (const auto& c : chosen->conditions)
            for (auto& p : params_)
                if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0.0f;
        Enter(static_cast<int>(i), chosen->to, 0.0f, chosen->duration);
    }
    // Transform tracks move colliders too, so they are applied in every run.
    for (size_t i = 0; i < layers_.size(); ++i)
        if (layers_[i].def && layers_[i].def->clip && !layers_[i].def->clip->tracks.empty()) {
            const AnimatorPose pose = Pose(static_cast<int>(i));
            layers_[i].def->clip->Apply(transform(), pose.time);
        }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    info.name = l.state;
    info.nameHash = StringToHash(l.state);
    info.length = StateLength(l);
    info.normalizedTime = static_cast<float>(l.time / info.length);
    info.speed = l.def ? l.def->speed : 1.0f;
    info.loop = l.def ? l.def->loop : true;
    info.tag = l.def ? l.def->tag : std::string();
    return info;
}

const std::string& Animator::currentState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoState;
    return layers_[static_cast<size_t>(layer)].state;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    return static_cast<float>(l.time / StateLength(l));
}

bool Animator::IsInTransition(int layer) const {
    if (layer < 0 || layer >= layerCount()) return false;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    return l.fadeDuration > 0.0f && l.fadeElapsed < l.fadeDuration;
}

AnimatorPose Animator::Pose(int layer) const {
    AnimatorPose pose;
    if (layer < 0 || layer >= layerCount()) return pose;
    const LayerRuntime& l = layers_[static_cast<size_t>(layer)];
    const float len = StateLength(l);
    const bool loop = l.def ? l.def->loop : true;
    auto clipTime = [len](double t, bool looping) {
        if (looping) {
            double w = std::fmod(t, static_cast<double>(len));
            return static_cast<float>(w < 0 ? w + len : w);
        }
        return static_cast<float>(std::clamp(t, 0.0, static_cast<double>(len)));
    };
    pose.state = l.state;
    pose.time = clipTime(l.time, loop);
    pose.clip = l.def ? l.def->clip : nullptr;
    if (l.fadeDuration > 0.0f) {
        pose.fromState = l.fromState;
        pose.fromTime = static_cast<float>(l.fromTime);
        pose.blend = std::clamp(l.fadeElapsed / l.fadeDuration, 0.0f, 1.0f);
    }
    pose.weight = controller_ && static_cast<size_t>(layer) < controller_->layers.size()
                      ? controller_->layers[static_cast<size_t>(layer)].weight
                      : 1.0f;
    return pose;
}

void Animator::OnEnable() {
    scene().System<AnimationSystem>().Add(this);
    registered_ = true;
}

void Animator::OnDisable() {
    if (registered_) {
        if (auto* sys = scene().FindSystem<AnimationSystem>()) sys->Remove(this);
        registered_ = false;
    }
    if (!keepAnimatorStateOnDisable) Rebind();
}

void Animator::OnDestroy() {
    if (registered_) {
        if (auto* sys = scene().FindSystem<AnimationSystem>()) sys->Remove(this);
        registered_ = false;
    }
}

}  // namespace ocels
