#pragma once
// How a panel turns about a vertical edge: a cupboard door, a wardrobe, the door of a safe.
// The object's position is the middle of the panel and `offset` is the hinge in the panel's
// own frame (x = -half its width for a hinge on its left seen from the front, 0 to turn it
// about its middle). Also the yaw of door leaves, which turn about their own origin.
#include "engine/core/Transform.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ocels {

struct Hinge {
    glm::vec3 offset{0.0f};

    // Where the panel's middle is once it is turned to `turned`, the hinge staying where it
    // is for the panel at (`position`, `rotation`).
    glm::vec3 PositionFor(const glm::vec3& position, const glm::quat& rotation, const glm::quat& turned) const {
        return position + rotation * offset - turned * offset;
    }

    // A rotation of `degrees` of yaw (positive turns +z towards +x).
    static glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
    // The local yaw of a transform that only turns about its vertical axis (read from where
    // its forward points: euler angles may give a half turn as pitch and roll instead).
    static float LocalYaw(const Transform& t) {
        const glm::vec3 f = t.localRotation * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }
    static void SetLocalYaw(Transform& t, float degrees) { t.localRotation = Yaw(degrees); }
};

}  // namespace ocels
