#include "content/StoryPictures.h"

#include "engine/render/TextureRegistry.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace ocels {

namespace {

class Picture {
public:
    Picture(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255) {}
    void Put(int x, int y, glm::vec3 c, float alpha = 1.0f) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        uint8_t* p = &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
        for (int i = 0; i < 3; ++i)
            p[i] = static_cast<uint8_t>(std::clamp(glm::mix(p[i] / 255.0f, c[i], alpha), 0.0f, 1.0f) * 255.0f);
    }
    void Disc(float cx, float cy, float r, glm::vec3 c, float alpha = 1.0f) {
        for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
            for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) Put(x, y, c, alpha);
    }
    void Rect(int x0, int y0, int x1, int y1, glm::vec3 c, float alpha = 1.0f) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Put(x, y, c, alpha);
    }
    int w() const { return w_; }
    int h() const { return h_; }
    void Register(const char* name) { TextureRegistry::SetPixels(name, w_, h_, std::move(px_)); }

private:
    int w_, h_;
    std::vector<uint8_t> px_;
};

// A cheap repeatable wobble for the ink and the grain.
float Wobble(float x, float seed) { return std::sin(x * 0.13f + seed) * 0.6f + std::sin(x * 0.051f + seed * 2.3f) * 1.4f; }

void Note() {
    Picture p(480, 640);
    const glm::vec3 paper{0.86f, 0.8f, 0.62f}, ink{0.15f, 0.12f, 0.22f};
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            // Yellowed, darker towards the edges, with a fold across the middle.
            const float edge = std::min({x, y, p.w() - 1 - x, p.h() - 1 - y}) / 60.0f;
            const float fold = std::abs(y - p.h() / 2) < 2 ? 0.85f : 1.0f;
            p.Put(x, y, paper * (0.8f + 0.2f * std::min(edge, 1.0f)) * fold);
        }
    // Lines of hurried handwriting: words of loops along a wavering baseline.
    for (int line = 0; line < 16; ++line) {
        const float base = 70.0f + static_cast<float>(line) * 33.0f;
        float x = 40.0f + (line == 0 ? 0.0f : 14.0f * static_cast<float>(line % 3));
        const float end = line == 15 ? 250.0f : 440.0f - 20.0f * static_cast<float>(line % 4);
        while (x < end) {
            const float word = 30.0f + 40.0f * (0.5f + 0.5f * std::sin(x * 1.7f + static_cast<float>(line)));
            for (float t = 0; t < word && x + t < end; t += 0.5f) {
                const float y = base + Wobble(x + t, static_cast<float>(line)) - 7.0f * std::abs(std::sin((x + t) * 0.45f));
                p.Disc(x + t, y, 1.3f, ink, 0.8f);
            }
            x += word + 12.0f;
        }
    }
    p.Register(StoryPictures::kNote);
}

void Photo() {
    Picture p(700, 500);
    const glm::vec3 light{0.86f, 0.74f, 0.55f}, dark{0.22f, 0.16f, 0.1f};
    auto tone = [&](float v) { return glm::mix(dark, light, std::clamp(v, 0.0f, 1.0f)); };
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            const float sky = 0.75f - 0.25f * static_cast<float>(y) / static_cast<float>(p.h());
            p.Put(x, y, tone(y > 380 ? 0.45f : sky));
        }
    // The house: a wide front, a steep roof, rows of dark windows and the door.
    p.Rect(120, 170, 580, 390, tone(0.35f));
    for (int y = 60; y < 170; ++y) {
        const int half = (y - 60) * 230 / 110;
        p.Rect(350 - half, y, 350 + half, y + 1, tone(0.2f));
    }
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col) p.Rect(150 + col * 72, 200 + row * 80, 180 + col * 72, 250 + row * 80, tone(0.08f));
    p.Rect(330, 320, 370, 390, tone(0.05f));
    // Four figures in front of it: two grown-ups and two children.
    const float xs[4] = {250, 300, 400, 450}, hs[4] = {120, 80, 95, 115};
    for (int i = 0; i < 4; ++i) {
        p.Rect(static_cast<int>(xs[i] - 14), static_cast<int>(470 - hs[i] + 24), static_cast<int>(xs[i] + 14), 470, tone(0.12f));
        p.Disc(xs[i], 470 - hs[i] + 12, 12, tone(0.6f));
    }
    // The age of it: a vignette and a white border.
    for (int y = 0; y < p.h(); ++y)
        for (int x = 0; x < p.w(); ++x) {
            const float dx = (x - p.w() / 2.0f) / (p.w() / 2.0f), dy = (y - p.h() / 2.0f) / (p.h() / 2.0f);
            p.Put(x, y, dark, std::clamp((dx * dx + dy * dy - 0.5f) * 0.5f, 0.0f, 0.6f));
            if (x < 18 || y < 18 || x >= p.w() - 18 || y >= p.h() - 18) p.Put(x, y, {0.93f, 0.9f, 0.82f});
        }
    p.Register(StoryPictures::kPhoto);
}

}  // namespace

void StoryPictures::Register() {
    if (!TextureRegistry::Has(kNote)) Note();
    if (!TextureRegistry::Has(kPhoto)) Photo();
}

}  // namespace ocels
