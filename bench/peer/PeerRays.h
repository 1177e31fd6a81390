#pragma once
// The fixed set of rays of the ray benchmark: ray k starts 1.6 m above floor k mod 3,
// at a point spread over the building, and points horizontally at angle 2.39996 k.
#include <glm/glm.hpp>

#include <vector>

namespace ocels::peer {

struct PeerRay {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{1, 0, 0};  // unit length
};

constexpr float kPeerRayLength = 18.0f;

std::vector<PeerRay> MakePeerRays(int count = 1000);

}  // namespace ocels::peer
