#include "game/PotionPictures.h"

#include "engine/render/TextureRegistry.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace ocels {

namespace {

constexpr int kSize = 64;

// A picture painted shape by shape; each shape covers the pixels whose centre (in 0..1
// units, y down) it holds, with a soft edge one pixel wide.
class PictureCanvas {
public:
    explicit PictureCanvas(glm::vec4 background) : px_(kSize * kSize, background) {}

    // `inside` gives the signed distance to the shape's edge, negative inside (in 0..1 units).
    void Fill(const std::function<float(glm::vec2)>& inside, glm::vec4 color) {
        const float soft = 1.0f / kSize;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const glm::vec2 p((x + 0.5f) / kSize, (y + 0.5f) / kSize);
                const float cover = std::clamp(0.5f - inside(p) / soft, 0.0f, 1.0f);
                glm::vec4& out = px_[static_cast<size_t>(y * kSize + x)];
                out = glm::mix(out, color, cover * color.w);
                out.w = std::max(out.w, cover * color.w);
            }
    }
    void Disc(glm::vec2 c, float r, glm::vec4 color) {
        Fill([=](glm::vec2 p) { return glm::length(p - c) - r; }, color);
    }
    void Ring(glm::vec2 c, float r, float width, glm::vec4 color) {
        Fill([=](glm::vec2 p) { return std::abs(glm::length(p - c) - r) - width / 2; }, color);
    }
    void Box(glm::vec2 a, glm::vec2 b, glm::vec4 color) {
        Fill([=](glm::vec2 p) {
            const glm::vec2 c = (a + b) / 2.0f, h = (b - a) / 2.0f, d = glm::abs(p - c) - h;
            return std::max(d.x, d.y);
        }, color);
    }
    void Ellipse(glm::vec2 c, glm::vec2 r, glm::vec4 color) {
        Fill([=](glm::vec2 p) { return (glm::length((p - c) / r) - 1.0f) * std::min(r.x, r.y); }, color);
    }
    void Line(glm::vec2 a, glm::vec2 b, float width, glm::vec4 color) {
        Fill([=](glm::vec2 p) {
            const glm::vec2 ab = b - a;
            const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
            return glm::length(p - (a + ab * t)) - width / 2;
        }, color);
    }

    // Widgets read a picture's first row as its top, a surface in the level as its bottom.
    void Save(const char* name, bool onASurface = false) const {
        std::vector<uint8_t> rgba;
        rgba.reserve(px_.size() * 4);
        for (int row = 0; row < kSize; ++row)
            for (int x = 0; x < kSize; ++x) {
                const glm::vec4& c = px_[static_cast<size_t>((onASurface ? kSize - 1 - row : row) * kSize + x)];
                for (int i = 0; i < 4; ++i) rgba.push_back(static_cast<uint8_t>(std::lround(std::clamp(c[i], 0.0f, 1.0f) * 255)));
            }
        TextureRegistry::SetPixels(name, kSize, kSize, std::move(rgba));
    }

private:
    std::vector<glm::vec4> px_;
};

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kClear{1, 1, 1, 0};

void Bottle(PictureCanvas& c, glm::vec4 glass, glm::vec4 cork) {
    c.Disc({0.5f, 0.64f}, 0.25f, glass);
    c.Box({0.42f, 0.2f}, {0.58f, 0.45f}, glass);
    c.Box({0.4f, 0.12f}, {0.6f, 0.22f}, cork);
}

void Legend() {
    // A dark card with a pale rim; the material's colour tints card and bottle alike.
    PictureCanvas c({0.16f, 0.15f, 0.14f, 1});
    c.Ring({0.5f, 0.5f}, 0.47f, 0.03f, {0.6f, 0.58f, 0.55f, 1});
    Bottle(c, kWhite, {0.45f, 0.4f, 0.35f, 1});
    c.Ellipse({0.42f, 0.6f}, {0.05f, 0.09f}, {0.6f, 0.6f, 0.6f, 1});  // a shine on the glass
    c.Save(PotionPictures::kLegend, true);
}

void Icons() {
    PictureCanvas circle(kClear);
    circle.Disc({0.5f, 0.5f}, 0.48f, {1, 1, 1, 0.55f});
    circle.Ring({0.5f, 0.5f}, 0.46f, 0.05f, kWhite);
    circle.Save(PotionPictures::kCircle);

    // Drunk: a bottle on its side and three bubbles rising from it.
    PictureCanvas drunk(kClear);
    drunk.Line({0.25f, 0.72f}, {0.7f, 0.5f}, 0.22f, kWhite);
    drunk.Line({0.7f, 0.5f}, {0.86f, 0.42f}, 0.09f, kWhite);
    for (glm::vec3 b : {glm::vec3(0.3f, 0.4f, 0.07f), glm::vec3(0.45f, 0.25f, 0.055f), glm::vec3(0.28f, 0.14f, 0.04f)})
        drunk.Ring({b.x, b.y}, b.z, 0.03f, kWhite);
    drunk.Save(PotionPictures::kDrunk);

    // Bags: a money bag, its neck tied, with a coin's mark.
    PictureCanvas bags(kClear);
    bags.Disc({0.5f, 0.62f}, 0.28f, kWhite);
    bags.Box({0.4f, 0.22f}, {0.6f, 0.36f}, kWhite);
    bags.Ellipse({0.5f, 0.2f}, {0.16f, 0.05f}, kWhite);
    bags.Ring({0.5f, 0.63f}, 0.1f, 0.04f, {0, 0, 0, 0.6f});
    bags.Save(PotionPictures::kBags);

    // Limited sight: an eye crossed out.
    PictureCanvas blind(kClear);
    blind.Ellipse({0.5f, 0.5f}, {0.4f, 0.22f}, kWhite);
    blind.Disc({0.5f, 0.5f}, 0.12f, {0, 0, 0, 0.75f});
    blind.Line({0.18f, 0.82f}, {0.82f, 0.18f}, 0.08f, kWhite);
    blind.Save(PotionPictures::kBlind);

    // Cloak: a hooded figure with no face.
    PictureCanvas cloak(kClear);
    cloak.Fill([](glm::vec2 p) {
        // A bell from the hood down to a wide hem.
        const float halfWidth = 0.12f + 0.26f * std::clamp((p.y - 0.3f) / 0.6f, 0.0f, 1.0f);
        return std::max({std::abs(p.x - 0.5f) - halfWidth, 0.3f - p.y, p.y - 0.9f});
    }, kWhite);
    cloak.Disc({0.5f, 0.3f}, 0.17f, kWhite);
    cloak.Ellipse({0.5f, 0.33f}, {0.09f, 0.1f}, {0, 0, 0, 0.8f});
    cloak.Save(PotionPictures::kCloak);
}

}  // namespace

void PotionPictures::Register() {
    if (!TextureRegistry::Has(kLegend)) Legend();
    if (!TextureRegistry::Has(kCircle) || !TextureRegistry::Has(kDrunk) || !TextureRegistry::Has(kBags) ||
        !TextureRegistry::Has(kBlind) || !TextureRegistry::Has(kCloak))
        Icons();
}

}  // namespace ocels
