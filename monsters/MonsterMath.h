#pragma once
// Small vector helpers the monsters share.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace ocels {

inline float DistanceSquared(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 d = a - b;
    return glm::dot(d, d);
}

// The rotation whose forward (+z) points along `direction`, kept upright.
inline glm::quat LookRotation(const glm::vec3& direction, const glm::vec3& up = {0.0f, 1.0f, 0.0f}) {
    float length = glm::length(direction);
    if (length < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 forward = direction / length;
    // Looking straight up or down: any other axis will do as "up".
    glm::vec3 safeUp = std::abs(glm::dot(forward, up)) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : up;
    return glm::quatLookAt(-forward, safeUp);
}

// The share of the way a "frame time x 10" turn covers in one frame.
inline float SlerpFactor(float deltaTime) { return std::clamp(deltaTime * 10.0f, 0.0f, 1.0f); }

}  // namespace ocels
