#pragma once
// Poses the figures of CharacterModel each frame: what they do comes from the Animator on
// the same object (a state or bool named for dying, attacking, eating or screaming) and,
// for walking and running, from how fast the object really moves, so a figure never
// slides with still legs whatever the state machine is called. Register() makes it the
// engine's drawer of figures, one poser per renderer.
#include "content/CharacterRig.h"
#include "engine/render/FigureRegistry.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace ocels {

class Animator;
class CharacterModel;

enum class Activity { Idle, Walk, Run, Attack, Eat, Scream, Dead };

class CharacterPoser : public FigureDrawer {
public:
    static void Register();

    // The pose for this frame; `time` is game time, `dt` the frame's game time step.
    CharacterPose Pose(const CharacterModel& model, const CharacterRig& rig, float time, float dt, uint64_t frame);

    float Opacity(const CharacterModel& figure) override;
    void Place(const CharacterModel& figure, float time, float dt, uint64_t frame, std::vector<FigurePart>& out) override;
    // Forgets figures not posed for a while.
    void Sweep(uint64_t frame) override;

    // What the animator says the figure does; Idle when it names nothing special.
    static Activity FromAnimator(const Animator* animator);

private:
    struct Motion {
        glm::vec3 last{0.0f};
        float phase = 0.0f;
        float speed = 0.0f;
        uint64_t frame = 0;
        bool seen = false;
    };
    static void Humanoid(CharacterPose& p, Activity a, float phase, float amount, float t, bool monster, bool drunk);
    static void Quadruped(CharacterPose& p, Activity a, float phase, float amount, float t);
    std::unordered_map<uint64_t, Motion> motion_;
};

}  // namespace ocels
