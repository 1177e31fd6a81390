#include "bench/peer/PeerRays.h"

#include <cmath>

namespace ocels::peer {

std::vector<PeerRay> MakePeerRays(int count) {
    // Tops of the three floor slabs.
    static constexpr double kFloorTop[3] = {0.0, 4.0, 8.0};
    std::vector<PeerRay> rays;
    rays.reserve(static_cast<size_t>(count));
    for (int k = 0; k < count; ++k) {
        // In double, so that every engine gets the same floats whatever its own maths.
        double y = kFloorTop[k % 3];
        double angle = 2.39996 * k;
        PeerRay r;
        r.origin = glm::vec3(static_cast<float>(1.0 + std::fmod(12.345 * k, 38.0)), static_cast<float>(y + 1.6),
                             static_cast<float>(1.0 + std::fmod(7.891 * k, 28.0)));
        r.direction = glm::vec3(static_cast<float>(std::cos(angle)), 0.0f, static_cast<float>(std::sin(angle)));
        rays.push_back(r);
    }
    return rays;
}

}  // namespace ocels::peer
