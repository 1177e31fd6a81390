#pragma once
// A half-line in world space: what a camera shoots through a tap.
#include <glm/glm.hpp>

namespace ocels {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    // The point `distance` along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace ocels
