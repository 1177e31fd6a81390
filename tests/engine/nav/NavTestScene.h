#pragma once
// A small two-floor level: a ground slab, an upper floor 3 m up over its east half (with
// room to walk beneath), a ramp between them at the south side, and a pillar whose top
// no ramp reaches.
#include "engine/nav/NavMeshTypes.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ocels::test {

inline NavMeshSource TwoFloorLevel() {
    NavMeshSource src;
    src.AddBox({0, -0.5f, 0}, {30, 1, 20});          // ground, top at 0, x -15..15
    src.AddBox({10, 2.85f, 0}, {10, 0.3f, 20});      // upper floor, top at 3, x 5..15
    src.AddBox({-10, 1.5f, 7}, {3, 3, 3});           // pillar, top at 3
    // Ramp rising 3 m over 8 m from x = -3 to the upper floor's edge at x = 5, z -9..-6;
    // its low end runs on into the ground.
    const float slope = std::atan(3.0f / 8.0f);
    const glm::vec3 low(-3.6f, -0.225f, -7.5f), high(5, 3, -7.5f);
    glm::quat tilt = glm::angleAxis(slope, glm::vec3(0, 0, 1));
    glm::vec3 upAxis = tilt * glm::vec3(0, 1, 0);
    src.AddBox((low + high) * 0.5f - upAxis * 0.1f, {glm::distance(low, high), 0.2f, 3}, tilt);
    return src;
}

}  // namespace ocels::test
