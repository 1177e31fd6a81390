#pragma once
// A named clip: its length and, optionally, transform tracks that move parts of the
// animated object (a door leaf, a lift cabin). Tracks are applied in every run, so
// colliders move headless too; clips without tracks only tell the renderer what to pose.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace ocels {

class Transform;

enum class WrapMode {
    Once,          // stops at the end and goes back to the start
    Loop,
    PingPong,
    ClampForever,  // holds the last pose and keeps playing
};

struct TransformKey {
    float time = 0.0f;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Local pose keys of one child (by path from the animated object; "" is the object itself).
struct TransformTrack {
    std::string path;
    bool position = true;
    bool rotation = true;
    bool scale = false;
    std::vector<TransformKey> keys;  // sorted by time
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;        // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<TransformTrack> tracks;

    // The track's pose at `time` (clamped to its keys; linear between keys, slerp for rotation).
    static TransformKey Sample(const TransformTrack& track, float time);
    // Poses the tracks' transforms under `root` at clip time `time`; missing paths are skipped.
    void Apply(Transform& root, float time) const;

    static std::shared_ptr<AnimationClip> Make(std::string name, float length,
                                               WrapMode wrap = WrapMode::Once) {
        auto c = std::make_shared<AnimationClip>();
        c->name = std::move(name);
        c->length = length;
        c->wrapMode = wrap;
        return c;
    }
};

}  // namespace ocels
