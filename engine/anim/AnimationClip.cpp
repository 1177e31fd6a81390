#include "engine/anim/AnimationClip.h"

#include "engine/core/Transform.h"

#include <algorithm>

namespace ocels {

TransformKey AnimationClip::Sample(const TransformTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front();
    if (time >= keys.back().time) return keys.back();
    auto hi = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const TransformKey& k) { return t < k.time; });
    auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float f = span > 0.0f ? (time - lo->time) / span : 0.0f;
    TransformKey out;
    out.time = time;
    out.position = glm::mix(lo->position, hi->position, f);
    out.rotation = glm::slerp(lo->rotation, hi->rotation, f);
    out.scale = glm::mix(lo->scale, hi->scale, f);
    return out;
}

void AnimationClip::Apply(Transform& root, float time) const {
    for (const auto& track : tracks) {
        if (track.keys.empty()) continue;
        Transform* target = track.path.empty() ? &root : root.Find(track.path);
        if (!target) continue;
        const TransformKey k = Sample(track, time);
        if (track.position) target->localPosition = k.position;
        if (track.rotation) target->localRotation = k.rotation;
        if (track.scale) target->localScale = k.scale;
    }
}

}  // namespace ocels
