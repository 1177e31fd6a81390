/*
 * Turns a figure's ground speed and animator state into joint angles, then has the figure's rig
 * turn those into drawable parts. Place fetches the rig and calls Pose, which updates the figure's
 * Motion record, settles on an Activity and hands it to Humanoid or Quadruped. The Motion records,
 * keyed by instance id, are the state kept between frames, and Sweep drops the stale ones. Pose
 * moves that record forward, so it should run once per figure and frame: a second call would see
 * no distance covered and pull the speed down.
 */
#include "content/CharacterPoser.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/CharacterModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace ocels {

namespace {

constexpr float kTwoPi = 6.2831853f;
// Metres per full stride cycle, walking and running.
constexpr float kStride = 1.5f;
// Both limits are in metres per second and are compared with the smoothed speed, not with the raw
// step of one frame.
constexpr float kRunSpeed = 2.6f;
constexpr float kWalkSpeed = 0.2f;

bool Has(const std::string& s, const char* w) { return s.find(w) != std::string::npos; }

// A null animator or an undeclared parameter counts as false, so callers need no check of their
// own.
bool Bool(const Animator* a, const char* name) { return a && a->HasParameter(name) && a->GetBool(name); }

// The figure's own object wins, then its parents, then its children. The result may be null, which
// FromAnimator reads as Idle.
const Animator* FindAnimator(const CharacterModel& m) {
    GameObject& o = m.gameObject();
    if (auto* a = o.GetComponent<Animator>()) return a;
    if (auto* a = o.GetComponentInParent<Animator>()) return a;
    return o.GetComponentInChildren<Animator>();
}

}  // namespace

// The order of the tests decides between overlapping names. The death bools beat the state name,
// and "death" must be tested before "eat" because it contains those letters: a state called
// "Death" would otherwise be posed as eating.
Activity CharacterPoser::FromAnimator(const Animator* a) {
    if (!a) return Activity::Idle;
    if (Bool(a, "die") || Bool(a, "dead")) return Activity::Dead;
    std::string s = a->currentState(0);
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (Has(s, "die") || Has(s, "dead") || Has(s, "death")) return Activity::Dead;
    if (Has(s, "attack") || Has(s, "kill") || Has(s, "grab") || Has(s, "jumpscare")) return Activity::Attack;
    if (Has(s, "eat")) return Activity::Eat;
    if (Has(s, "scream") || Has(s, "shout") || Has(s, "roar")) return Activity::Scream;
    if (Has(s, "run") || Has(s, "chase")) return Activity::Run;
    if (Has(s, "walk") || Has(s, "patrol")) return Activity::Walk;
    return Activity::Idle;
}

void CharacterPoser::Register() {
    FigureRegistry::Register([] { return std::make_unique<CharacterPoser>(); });
}

float CharacterPoser::Opacity(const CharacterModel& figure) { return CharacterRig::ForKind(figure.kind).opacity; }

// Rigs are modelled 1.8 m tall, so the figure's height is divided by that and multiplied by the
// rig's own scale. A figure of height 1.8 with a 2.05 m look gets 1.0 * 1.139.
void CharacterPoser::Place(const CharacterModel& figure, float time, float dt, uint64_t frame,
                           std::vector<FigurePart>& out) {
    const CharacterRig& rig = CharacterRig::ForKind(figure.kind);
    CharacterPose pose = Pose(figure, rig, time, dt, frame);
    rig.Place(pose, figure.transform().localToWorld(), figure.height / 1.8f * rig.heightScale, out);
}

CharacterPose CharacterPoser::Pose(const CharacterModel& model, const CharacterRig& rig, float time, float dt,
                                   uint64_t frame) {
    // An unknown id gets a fresh record here. Its seen flag is false, so the distance from the
    // zero start position to the figure is not taken for a step.
    Motion& m = motion_[model.instanceId()];
    glm::vec3 pos = model.transform().position();
    glm::vec3 step = pos - m.last;
    // Height is left out, so falling or riding upwards does not swing the legs.
    step.y = 0.0f;
    float moved = m.seen ? glm::length(step) : 0.0f;
    // A teleport (a revive, a warp) is not a stride.
    if (moved > 2.0f) moved = 0.0f;
    // With dt at 0 the blend factor below is 0 as well, so a paused figure keeps its speed and
    // there is no division by zero.
    float speedNow = dt > 0 ? moved / dt : 0.0f;
    // Closes part of the gap to the measured speed: about 13% per frame at 60 frames a second (8 /
    // 60). The cap of 1 keeps frames longer than 0.125 s from overshooting.
    m.speed += (speedNow - m.speed) * std::min(1.0f, dt * 8.0f);
    // Phase grows with distance rather than time: 1.5 m is one full turn, so a step of 0.05 m adds
    // about 0.21 radians. The fmod keeps the value small, so it does not lose precision over a
    // long game.
    m.phase = std::fmod(m.phase + moved / kStride * kTwoPi, kTwoPi);
    m.last = pos;
    m.seen = true;
    m.frame = frame;

    const Animator* animator = FindAnimator(model);
    Activity a = FromAnimator(animator);
    // The legs follow the ground actually covered; the state only tells run from walk
    // when the speed alone cannot.
    if (a == Activity::Idle || a == Activity::Walk || a == Activity::Run) {
        // At a smoothed speed of 1.5 a "run" state gives Run and any other state that reaches this
        // point gives Walk. At 3.0 it is Run whatever the state says, and at 0.1 it is Idle even
        // in a "run" state.
        if (m.speed > kRunSpeed || (a == Activity::Run && m.speed > kWalkSpeed)) a = Activity::Run;
        else if (m.speed > kWalkSpeed) a = Activity::Walk;
        else a = Activity::Idle;
    }
    // Scales the swing by speed: walking at 0.8 gives 0.5, running at 3 gives 0.75. The floor of
    // 0.35 keeps slow steps visible.
    float amount = std::clamp(m.speed / (a == Activity::Run ? 4.0f : 1.6f), 0.35f, 1.0f);
    // The rfind at position 0 is a prefix test. The height limit of 1.05 means a look taller than
    // 1.89 m.
    bool monster = model.kind.rfind("Enemy", 0) == 0 || rig.heightScale > 1.05f || rig.opacity < 1.0f;
    CharacterPose p;
    if (rig.quadruped)
        Quadruped(p, a, m.phase, amount, time);
    else
        Humanoid(p, a, m.phase, amount, time, monster, Bool(animator, "pois"));
    // Eyes burn brighter when the figure hunts.
    p.eyeGlow = a == Activity::Run || a == Activity::Attack || a == Activity::Scream ? 1.6f : 1.0f;
    return p;
}

// Angles are in degrees. A case sets just the joints it needs and leaves the others at the pose's
// defaults, so it relies on a fresh CharacterPose. A negative x turns a hanging limb forward, a
// positive one back.
void CharacterPoser::Humanoid(CharacterPose& p, Activity a, float ph, float k, float t, bool monster, bool drunk) {
    float s = std::sin(ph), c = std::cos(ph);
    switch (a) {
        case Activity::Idle:
            p[Joint::Spine].x = 2.0f * std::sin(t * 1.6f);
            p[Joint::Head].y = 18.0f * std::sin(t * 0.45f);
            // Monsters hold the head at a wrong angle.
            p[Joint::Head].z = monster ? 14.0f + 4.0f * std::sin(t * 0.7f) : 0.0f;
            p[Joint::ArmL].z = -4.0f;
            p[Joint::ArmR].z = 4.0f;
            if (monster) p[Joint::ArmL].x = p[Joint::ArmR].x = -12.0f;
            break;
        case Activity::Walk:
        case Activity::Run: {
            bool run = a == Activity::Run;
            float leg = (run ? 48.0f : 28.0f) * k, arm = (run ? 55.0f : 24.0f) * k;
            // The left leg and right arm share a sign, as do the right leg and left arm, so arms
            // swing against the legs.
            p[Joint::LegL].x = -leg * s;
            p[Joint::LegR].x = leg * s;
            // The max keeps a knee from bending the wrong way: the left folds while the cosine is
            // negative, the right while it is positive.
            p[Joint::KneeL].x = std::max(0.0f, (run ? 75.0f : 35.0f) * k * -c);
            p[Joint::KneeR].x = std::max(0.0f, (run ? 75.0f : 35.0f) * k * c);
            p[Joint::ArmL].x = arm * s - (monster ? 25.0f : 0.0f);
            p[Joint::ArmR].x = -arm * s - (monster ? 25.0f : 0.0f);
            p[Joint::ElbowL].x = p[Joint::ElbowR].x = run ? -70.0f : -12.0f;
            p[Joint::Spine].x = run ? 14.0f : 3.0f;
            p[Joint::Spine].y = 6.0f * s * k;
            // The absolute cosine lifts the body twice per cycle, highest as the legs pass each
            // other.
            p.rootOffset.y = (run ? 0.05f : 0.025f) * std::abs(c) * k;
            if (monster) p[Joint::Head].z = 10.0f;
            if (run) p.scale[size_t(Joint::Jaw)].y = 3.0f;
            break;
        }
        case Activity::Attack:
            p[Joint::ArmL].x = -100.0f + 10.0f * std::sin(t * 11.0f);
            p[Joint::ArmR].x = -100.0f + 10.0f * std::cos(t * 11.0f);
            p[Joint::ArmL].z = 10.0f;
            p[Joint::ArmR].z = -10.0f;
            p[Joint::ElbowL].x = p[Joint::ElbowR].x = -15.0f;
            p[Joint::Spine].x = 18.0f;
            p[Joint::Head].x = -12.0f;
            p.scale[size_t(Joint::Jaw)].y = 7.0f;
            p.rootOffset.z = 0.12f * std::sin(t * 6.0f);
            break;
        case Activity::Eat:
            p[Joint::Spine].x = 65.0f;
            p[Joint::Head].x = 15.0f;
            p[Joint::ArmL].x = p[Joint::ArmR].x = -70.0f;
            p[Joint::ElbowL].x = p[Joint::ElbowR].x = -50.0f;
            p[Joint::LegL].x = p[Joint::LegR].x = -50.0f;
            p[Joint::KneeL].x = p[Joint::KneeR].x = 95.0f;
            // Thighs at 50 degrees and knees at 95 shorten the 0.88 m legs to about 0.59 m; this
            // drop takes up most of the difference and keeps the feet near the floor.
            p.rootOffset.y = -0.25f;
            p.scale[size_t(Joint::Jaw)].y = 1.0f + 3.5f * std::abs(std::sin(t * 9.0f));
            break;
        case Activity::Scream:
            p[Joint::Head].x = -28.0f;
            p[Joint::Spine].x = -8.0f;
            p[Joint::ArmL].z = -65.0f;
            p[Joint::ArmR].z = 65.0f;
            p[Joint::ElbowL].x = p[Joint::ElbowR].x = -30.0f;
            p.scale[size_t(Joint::Jaw)].y = 8.0f;
            break;
        case Activity::Dead:
            // Tips the whole figure backwards about its foot point, face up; the 0.12 m below
            // lifts the back out of the floor.
            p.rootRotation.x = -90.0f;
            p.rootOffset = {0.0f, 0.12f, 0.0f};
            p[Joint::ArmL].z = -70.0f;
            p[Joint::ArmR].z = 70.0f;
            p[Joint::Head].y = 30.0f;
            p.scale[size_t(Joint::Jaw)].y = 2.0f;
            break;
    }
    // Added on top of the activity's own angles, so the sway combines with a tilted monster head
    // instead of replacing it.
    if (drunk) {
        p.rootRotation.z += 7.0f * std::sin(t * 1.4f);
        p[Joint::Head].z += 12.0f * std::sin(t * 0.9f);
    }
}

// The arm and elbow joints are the front legs here, and Spine is the neck that carries the head.
void CharacterPoser::Quadruped(CharacterPose& p, Activity a, float ph, float k, float t) {
    float s = std::sin(ph), c = std::cos(ph);
    // Set ahead of the switch so that Dead can still stop the wagging.
    p[Joint::Tail].x = -35.0f;
    p[Joint::Tail].y = 20.0f * std::sin(t * (a == Activity::Idle ? 3.0f : 9.0f));
    switch (a) {
        case Activity::Idle:
            p[Joint::Jaw].x = 10.0f + 5.0f * std::sin(t * 7.0f);  // panting
            p[Joint::Head].y = 12.0f * std::sin(t * 0.5f);
            p.rootOffset.y = 0.008f * std::sin(t * 7.0f);
            break;
        case Activity::Walk:
        case Activity::Run: {
            bool run = a == Activity::Run;
            float leg = (run ? 42.0f : 24.0f) * k;
            // A walk moves the diagonal pairs together; a gallop moves the front legs
            // together and the hind legs together, a little later.
            float fl = s, fr = run ? std::sin(ph + 0.3f) : -s;
            // The hind pair runs 2.2 and 2.5 radians off the left front leg in a gallop; in a walk
            // the left hind leg moves with the right front one.
            float hl = run ? std::sin(ph + 2.2f) : -s, hr = run ? std::sin(ph + 2.5f) : s;
            p[Joint::ArmL].x = -leg * fl;
            p[Joint::ArmR].x = -leg * fr;
            p[Joint::LegL].x = -leg * hl;
            p[Joint::LegR].x = -leg * hr;
            p[Joint::ElbowL].x = p[Joint::ElbowR].x = -std::max(0.0f, 40.0f * k * c);
            p[Joint::KneeL].x = p[Joint::KneeR].x = std::max(0.0f, 40.0f * k * -c);
            p.rootOffset.y = (run ? 0.06f : 0.02f) * std::abs(c);
            p[Joint::Root].x = run ? 5.0f * s : 0.0f;
            p[Joint::Jaw].x = run ? 25.0f : 8.0f;
            break;
        }
        case Activity::Attack:
            p[Joint::Spine].x = -20.0f + 12.0f * std::sin(t * 12.0f);
            p[Joint::Jaw].x = 38.0f;
            p[Joint::ArmL].x = p[Joint::ArmR].x = -35.0f;
            p[Joint::Root].x = -15.0f;
            p.rootOffset.y = 0.1f;
            break;
        case Activity::Eat:
            p[Joint::Spine].x = 50.0f;
            p[Joint::Head].x = 35.0f;
            p[Joint::Jaw].x = 22.0f * std::abs(std::sin(t * 8.0f));
            p[Joint::ArmL].x = p[Joint::ArmR].x = -15.0f;
            break;
        case Activity::Scream:
            p[Joint::Spine].x = -35.0f;
            p[Joint::Head].x = -25.0f;
            p[Joint::Jaw].x = 40.0f;
            break;
        case Activity::Dead:
            // Rolls the body onto its side; the 0.16 m lift is about half the width of a dog's 0.3
            // m body.
            p.rootRotation.z = 90.0f;
            p.rootOffset = {0.0f, 0.16f, 0.0f};
            p[Joint::Jaw].x = 20.0f;
            p[Joint::Tail].y = 0.0f;
            break;
    }
}

// Adding 600 to the stored frame, instead of subtracting from the current one, avoids unsigned
// wrap-around in the first frames. A figure that returns after 600 frames, 10 s at 60 a second,
// starts over with no speed.
void CharacterPoser::Sweep(uint64_t frame) {
    for (auto it = motion_.begin(); it != motion_.end();)
        it = frame > it->second.frame + 600 ? motion_.erase(it) : std::next(it);
}

}  // namespace ocels
