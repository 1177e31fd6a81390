#include "engine/fpc/CharacterMotor.h"

#include "engine/physics/CapsuleCast.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Sliding along walls: more passes than this only happen wedged in a corner.
constexpr int kSlidePasses = 4;
constexpr float kTiny = 1e-5f;
}  // namespace

bool CharacterMotor::Sweep(const glm::vec3& position, const glm::vec3& dir, float distance, RaycastHit& hit) const {
    const CharacterShape& s = *shape_;
    float half = std::max(s.height * 0.5f - s.radius, 0.0f);
    glm::vec3 c = position + s.center;
    return CapsuleCast(*world_, c - kUp * half, c + kUp * half, s.radius, dir, distance, mask_, hit, self_);
}

bool CharacterMotor::Walkable(const glm::vec3& position, const RaycastHit& hit, float probe) const {
    // `probe`: how far below the capsule's lowest point walkable floor still counts.
    float minUp = std::cos(glm::radians(shape_->slopeLimit));
    if (hit.normal.y >= minUp - 1e-4f) return true;
    // On the edge of a step the rounded bottom meets a corner and the contact normal
    // leans over; floor right under the capsule, within a step, is what counts then.
    const CharacterShape& s = *shape_;
    float half = std::max(s.height * 0.5f - s.radius, 0.0f);
    glm::vec3 bottom = position + s.center - kUp * half;
    RaycastHit below;
    return world_->Raycast(bottom, -kUp, s.radius + probe, mask_, below) && below.normal.y >= minUp - 1e-4f;
}

uint8_t CharacterMotor::Move(PhysicsWorld& world, glm::vec3& position, const glm::vec3& motion,
                             const CharacterShape& shape, LayerMask mask, const Collider* self) {
    world_ = &world;
    shape_ = &shape;
    mask_ = mask;
    self_ = self;
    uint8_t flags = CollisionNone;
    const float skin = shape.skinWidth;
    const float minUp = std::cos(glm::radians(shape.slopeLimit));
    const bool wasGrounded = grounded_;
    glm::vec3 horizontal{motion.x, 0.0f, motion.z};
    float vertical = motion.y;
    RaycastHit hit;

    // Up: lift by the step offset first, so a low ledge is walked onto rather than hit.
    float lift = 0.0f;
    if (wasGrounded && glm::length(horizontal) > kTiny && shape.stepOffset > 0.0f) {
        lift = Sweep(position, kUp, shape.stepOffset + skin, hit) ? std::max(hit.distance - skin, 0.0f)
                                                                  : shape.stepOffset;
        position.y += lift;
    }

    // Sideways: slide along whatever is in the way.
    glm::vec3 remaining = horizontal;
    for (int pass = 0; pass < kSlidePasses; ++pass) {
        float len = glm::length(remaining);
        if (len < kTiny) break;
        glm::vec3 dir = remaining / len;
        if (!Sweep(position, dir, len + skin, hit)) {
            position += remaining;
            break;
        }
        float travel = std::max(hit.distance - skin, 0.0f);
        position += dir * travel;
        glm::vec3 n = hit.normal;
        bool wall = n.y < minUp;
        if (wall) {
            flags |= CollidedSides;
            // Slide along a wall level, never up it.
            n.y = 0.0f;
            if (glm::length(n) < kTiny) break;
            n = glm::normalize(n);
        }
        glm::vec3 left = dir * (len - travel);
        remaining = left - n * glm::dot(left, n);
        // Up a walkable slope the slide may rise; along a wall (or down anything) it may not.
        remaining.y = wall ? 0.0f : std::max(remaining.y, 0.0f);
        // Turned back on itself: wedged in a corner.
        if (glm::dot(remaining, horizontal) <= 0.0f) break;
    }

    // Up again for a rising motion (a jump); the ceiling stops it.
    if (vertical > 0.0f) {
        if (Sweep(position, kUp, vertical + skin, hit)) {
            position.y += std::max(hit.distance - skin, 0.0f);
            flags |= CollidedAbove;
        } else {
            position.y += vertical;
        }
    }

    // Down: undo the lift, fall, and keep to the ground going down a step.
    float fall = lift + std::max(-vertical, 0.0f);
    float snap = (wasGrounded && vertical <= 0.0f) ? shape.stepOffset : 0.0f;
    grounded_ = false;
    if (fall + snap > 0.0f) {
        if (!Sweep(position, -kUp, fall + snap + skin, hit)) {
            position.y -= fall;
        } else {
            float travel = std::max(hit.distance - skin, 0.0f);
            bool walkable = Walkable(position, hit, travel + shape.stepOffset);
            if (walkable) {
                position.y -= travel;
                grounded_ = true;
                groundNormal_ = hit.normal;
                flags |= CollidedBelow;
            } else if (travel < fall) {
                // Held up by something steep (a slope, the edge of a drop): slide off it
                // with what is left of the fall, never snap onto it.
                position.y -= travel;
                glm::vec3 left{0.0f, -(fall - travel), 0.0f};
                glm::vec3 slide = left - hit.normal * glm::dot(left, hit.normal);
                float len = glm::length(slide);
                if (len > kTiny) {
                    glm::vec3 dir = slide / len;
                    position += dir * (Sweep(position, dir, len + skin, hit) ? std::max(hit.distance - skin, 0.0f) : len);
                }
            } else {
                position.y -= fall;
            }
        }
    }
    return flags;
}

}  // namespace ocels
