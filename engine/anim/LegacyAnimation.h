#pragma once
// The simple clip player: named clips, one playing at a time, each with its own time,
// speed and wrap mode. Playing backwards is a negative speed from a set time:
//   auto* s = anim.State("open"); s->speed = -1; s->time = s->length(); anim.Play("open");
// A clip that plays once stops at its end (at its start when backwards) and goes back to
// time 0, holding its last pose.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0.0f;       // seconds
    float speed = 1.0f;
    float weight = 1.0f;
    bool enabled = false;    // playing
    WrapMode wrapMode = WrapMode::Once;

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0 ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
};

class LegacyAnimation : public Component {
    OCELS_COMPONENT(LegacyAnimation)
public:
    // The default clip, played by Play() and, when `playAutomatically`, on enable.
    std::string clip;
    bool playAutomatically = true;

    // Adds a clip under `name` (its own name when empty); the first one becomes the default.
    AnimationState& AddClip(std::shared_ptr<const AnimationClip> c, std::string name = "");
    AnimationState& AddClip(std::string name, float length, WrapMode wrap = WrapMode::Once);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // The state of a clip, or null.
    AnimationState* State(std::string_view name);
    const AnimationState* State(std::string_view name) const;
    const std::vector<AnimationState>& states() const { return states_; }

    // Plays the default clip / a named one, stopping the others; false for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    // Stops every clip (or one) and rewinds it to 0.
    void Stop();
    void Stop(std::string_view name);
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Moves the playing clips on by `dt` seconds (called by the AnimationSystem).
    void Advance(float dt);

    // The pose to draw: the clip sampled last and its time (kept after the clip stops).
    const std::string& poseClip() const { return poseClip_; }
    float poseTime() const { return poseTime_; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Sample(const AnimationState& s, float t);

    std::vector<AnimationState> states_;
    std::string poseClip_;
    float poseTime_ = 0.0f;
    bool registered_ = false;
};

}  // namespace ocels
