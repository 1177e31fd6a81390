#include "app/icon/AppIcon.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {

// Coverage of an edge at signed distance `d` (negative inside), one pixel of softening.
float Cover(float d, float pixel) { return std::clamp(0.5f - d / pixel, 0.0f, 1.0f); }

float RoundedSquare(glm::vec2 p, float half, float radius) {
    glm::vec2 q = glm::abs(p) - glm::vec2(half - radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// The almond of the eye: two circles' intersection, wide and flat.
float Almond(glm::vec2 p, float width, float height) {
    // Circles through (±width, 0) and (0, ±height).
    const float r = (width * width + height * height) / (2.0f * height);
    const float top = glm::length(p - glm::vec2(0.0f, height - r)) - r;
    const float bottom = glm::length(p - glm::vec2(0.0f, r - height)) - r;
    return std::max(top, bottom);
}

}  // namespace

ImagePixels MakeAppIcon(int size) {
    size = std::clamp(size, 16, 1024);
    ImagePixels image{size, size, std::vector<uint8_t>(size_t(size) * size_t(size) * 4)};
    const float pixel = 2.0f / float(size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // -1..1, y up.
            glm::vec2 p{(float(x) + 0.5f) * pixel - 1.0f, 1.0f - (float(y) + 0.5f) * pixel};
            float tile = Cover(RoundedSquare(p, 0.94f, 0.22f), pixel);
            // A dark tile, redder towards the middle.
            glm::vec3 c = glm::mix(glm::vec3(0.20f, 0.02f, 0.03f), glm::vec3(0.03f, 0.02f, 0.03f),
                                   std::clamp(glm::length(p) * 0.9f, 0.0f, 1.0f));
            float eye = Cover(Almond(p, 0.78f, 0.42f), pixel);
            float glow = std::exp(-std::max(Almond(p, 0.78f, 0.42f), 0.0f) * 9.0f) * 0.35f;
            c += glm::vec3(0.9f, 0.55f, 0.05f) * glow * (1.0f - eye);
            // The iris: amber at the rim, yellow-green inside.
            float r = glm::length(p);
            glm::vec3 iris = glm::mix(glm::vec3(0.95f, 0.85f, 0.2f), glm::vec3(0.85f, 0.35f, 0.02f),
                                      std::clamp(r / 0.4f, 0.0f, 1.0f));
            float irisCover = Cover(r - 0.4f, pixel);
            glm::vec3 eyeColour = glm::mix(glm::vec3(0.55f, 0.08f, 0.06f), iris, irisCover);
            // The slit pupil.
            float slit = Almond(glm::vec2(p.y, p.x), 0.36f, 0.075f);
            eyeColour = glm::mix(eyeColour, glm::vec3(0.02f), Cover(slit, pixel) * irisCover);
            // A small highlight.
            eyeColour = glm::mix(eyeColour, glm::vec3(1.0f), Cover(glm::length(p - glm::vec2(-0.14f, 0.15f)) - 0.05f, pixel));
            c = glm::mix(c, eyeColour, eye);
            uint8_t* out = &image.rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            for (int i = 0; i < 3; ++i) out[i] = uint8_t(std::clamp(c[i], 0.0f, 1.0f) * 255.0f + 0.5f);
            out[3] = uint8_t(tile * 255.0f + 0.5f);
        }
    return image;
}

}  // namespace ocels
