#pragma once
// Whether a walker can get to a place over a scene's navigation mesh: a complete path from
// `from` to the mesh point nearest `p` (within `near`), and, with `reach`, that point must
// also bring an eye `eyeHeight` above it within `reach` of `p` (a prop to be tapped).
// Header-only, for test executables that link the navigation module.
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace ocels::test {

inline ::testing::AssertionResult Reachable(Scene& scene, const glm::vec3& from, const glm::vec3& p, float near,
                                            float reach = 0.0f, float eyeHeight = 1.65f) {
    auto& nav = scene.System<NavMesh>();
    NavMeshHit hit;
    if (!nav.SamplePosition(p, near, hit)) return ::testing::AssertionFailure() << "no mesh near the point";
    NavMeshPath path;
    if (!nav.CalculatePath(from, hit.position, path) || path.status != NavMeshPathStatus::PathComplete)
        return ::testing::AssertionFailure() << "no complete path from the spawn";
    const float fromEye = glm::length(hit.position + glm::vec3(0, eyeHeight, 0) - p);
    if (reach > 0 && fromEye > reach)
        return ::testing::AssertionFailure() << "the nearest place to stand is " << fromEye << " m from the eye";
    return ::testing::AssertionSuccess();
}

}  // namespace ocels::test
