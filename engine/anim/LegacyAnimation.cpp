#include "engine/anim/LegacyAnimation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace ocels {

AnimationState& LegacyAnimation::AddClip(std::shared_ptr<const AnimationClip> c, std::string name) {
    if (name.empty() && c) name = c->name;
    if (clip.empty()) clip = name;
    const WrapMode wrap = c ? c->wrapMode : WrapMode::Once;
    if (AnimationState* existing = State(name)) {
        existing->clip = std::move(c);
        existing->wrapMode = wrap;
        return *existing;
    }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(c);
    s.wrapMode = wrap;
    states_.push_back(std::move(s));
    return states_.back();
}

AnimationState& LegacyAnimation::AddClip(std::string name, float length, WrapMode wrap) {
    return AddClip(AnimationClip::Make(name, length, wrap), name);
}

void LegacyAnimation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [name](const AnimationState& s) { return s.name == name; });
    if (clip == name) clip.clear();
}

AnimationState* LegacyAnimation::State(std::string_view name) {
    for (auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* LegacyAnimation::State(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

bool LegacyAnimation::Play() {
    if (!clip.empty()) return Play(clip);
    if (states_.empty()) return false;
    return Play(states_.front().name);
}

bool LegacyAnimation::Play(std::string_view name) {
    AnimationState* s = State(name);
    if (!s) {
        Log::Warn("animation on '" + gameObject().name + "' has no clip '" + std::string(name) + "'");
        return false;
    }
    // One clip at a time: the others stop and rewind. The chosen one keeps its time and
    // speed, so a caller can set both first to play from a point or backwards.
    for (auto& other : states_)
        if (&other != s && other.enabled) {
            other.enabled = false;
            other.time = 0.0f;
        }
    s->enabled = true;
    return true;
}

void LegacyAnimation::Stop() {
    for (auto& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
}

void LegacyAnimation::Stop(std::string_view name) {
    if (AnimationState* s = State(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void LegacyAnimation::Rewind(std::string_view name) {
    if (AnimationState* s = State(name)) s->time = 0.0f;
}

bool LegacyAnimation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const AnimationState& s) { return s.enabled; });
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    const AnimationState* s = State(name);
    return s && s->enabled;
}

void LegacyAnimation::Sample(const AnimationState& s, float t) {
    poseClip_ = s.name;
    poseTime_ = t;
    if (s.clip && !s.clip->tracks.empty()) s.clip->Apply(transform(), t);
}

void LegacyAnimation::Advance(float dt) {
    for (auto& s : states_) {
        if (!s.enabled) continue;
        s.time += dt * s.speed;
        const float len = s.length();
        switch (s.wrapMode) {
            case WrapMode::Once:
                // The end (the start when backwards) is sampled once, then the clip stops
                // and goes back to 0; the object keeps that last pose.
                if (s.speed >= 0.0f ? s.time >= len : s.time <= 0.0f) {
                    Sample(s, s.speed >= 0.0f ? len : 0.0f);
                    s.enabled = false;
                    s.time = 0.0f;
                } else {
                    Sample(s, s.time);
                }
                break;
            case WrapMode::Loop: {
                float t = len > 0.0f ? std::fmod(s.time, len) : 0.0f;
                Sample(s, t < 0.0f ? t + len : t);
                break;
            }
            case WrapMode::PingPong: {
                float t = len > 0.0f ? std::fmod(s.time, 2.0f * len) : 0.0f;
                if (t < 0.0f) t += 2.0f * len;
                Sample(s, t > len ? 2.0f * len - t : t);
                break;
            }
            case WrapMode::ClampForever: Sample(s, std::clamp(s.time, 0.0f, len)); break;
        }
    }
}

void LegacyAnimation::OnEnable() {
    scene().System<AnimationSystem>().Add(this);
    registered_ = true;
    if (playAutomatically && !clip.empty() && State(clip)) Play(clip);
}

void LegacyAnimation::OnDisable() {
    if (!registered_) return;
    if (auto* sys = scene().FindSystem<AnimationSystem>()) sys->Remove(this);
    registered_ = false;
}

void LegacyAnimation::OnDestroy() { OnDisable(); }

}  // namespace ocels
