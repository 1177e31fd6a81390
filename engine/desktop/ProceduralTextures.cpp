#include "engine/desktop/ProceduralTextures.h"

#include <glm/glm.hpp>
#include <stb_perlin.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>

namespace ocels {

namespace {

using V3 = glm::vec3;

uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

// A small deterministic random source for per-plank and per-tile choices.
float Rand(uint32_t a, uint32_t b = 0) {
    uint32_t x = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return float(x & 0xFFFFFF) / float(0xFFFFFF);
}

struct Painter {
    int size;
    float seed;
    // Tileable noise: x and y in texels, `cells` noise cells across the picture (a power of two).
    float Noise(float x, float y, int cells, float z = 0.0f) const {
        float s = float(cells) / float(size);
        return stb_perlin_noise3(x * s, y * s, seed + z, cells, cells, 0);
    }
    // Noise stretched along one axis: different cell counts across and down.
    float Stretched(float x, float y, int cellsX, int cellsY, float z = 0.0f) const {
        return stb_perlin_noise3(x * float(cellsX) / float(size), y * float(cellsY) / float(size), seed + z, cellsX,
                                 cellsY, 0);
    }
    float Fbm(float x, float y, int cells, int octaves) const {
        float sum = 0, amp = 0.5f;
        for (int o = 0; o < octaves; ++o) {
            sum += amp * Noise(x, y, cells << o, float(o) * 7.1f);
            amp *= 0.5f;
        }
        return sum;
    }
};

bool Has(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// The colour a name asks for, or `fallback`.
V3 Tint(const std::string& n, V3 fallback) {
    struct Word {
        const char* word;
        V3 color;
    };
    static const Word words[] = {
        {"red", {0.45f, 0.07f, 0.07f}},    {"green", {0.14f, 0.28f, 0.16f}}, {"blue", {0.12f, 0.17f, 0.35f}},
        {"yellow", {0.62f, 0.52f, 0.22f}}, {"purple", {0.28f, 0.14f, 0.32f}}, {"pink", {0.62f, 0.36f, 0.40f}},
        {"orange", {0.66f, 0.34f, 0.12f}}, {"teal", {0.12f, 0.32f, 0.32f}},  {"brown", {0.36f, 0.24f, 0.14f}},
        {"grey", {0.42f, 0.42f, 0.42f}},   {"gray", {0.42f, 0.42f, 0.42f}},  {"white", {0.85f, 0.84f, 0.80f}},
        {"black", {0.08f, 0.08f, 0.08f}},  {"dark", {0.16f, 0.14f, 0.13f}},
    };
    for (const auto& w : words)
        if (Has(n, w.word)) return w.color;
    return fallback;
}

using Shade = std::function<V3(float x, float y)>;

GeneratedTexture Fill(int size, const Shade& shade) {
    GeneratedTexture t;
    t.width = t.height = size;
    t.rgba.resize(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            V3 c = glm::clamp(shade(float(x), float(y)), V3(0.0f), V3(1.0f));
            uint8_t* p = &t.rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            p[0] = uint8_t(c.x * 255.0f + 0.5f);
            p[1] = uint8_t(c.y * 255.0f + 0.5f);
            p[2] = uint8_t(c.z * 255.0f + 0.5f);
            p[3] = 255;
        }
    return t;
}

GeneratedTexture Wallpaper(const Painter& P, V3 base) {
    const int S = P.size;
    const float cell = float(S) / 4.0f;
    V3 motif = base * 1.45f + V3(0.05f);
    return Fill(S, [&](float x, float y) {
        // Fine vertical stripes under the pattern.
        float stripe = std::fmod(x, cell / 2.0f) < cell / 8.0f ? 1.08f : 1.0f;
        // A damask lozenge in a half-drop repeat: alternate columns shift by half a cell.
        float col = std::floor(x / cell);
        float yy = y + (int(col) % 2 ? cell * 0.5f : 0.0f);
        float u = (std::fmod(x, cell) / cell) * 2.0f - 1.0f;
        float v = (std::fmod(yy, cell) / cell) * 2.0f - 1.0f;
        float d = std::abs(u) * 1.3f + std::abs(v) * 0.8f;
        float leaf = std::abs(std::sin(std::atan2(v, u) * 4.0f)) * 0.18f;
        float shape = (d < 0.55f + leaf && d > 0.38f + leaf) || d < 0.16f ? 1.0f : 0.0f;
        V3 c = glm::mix(base * stripe, motif, shape * 0.65f);
        // Age: damp stains and a dusty grain.
        float stain = glm::smoothstep(0.15f, 0.55f, P.Fbm(x, y, 4, 3));
        float grain = P.Noise(x, y, 64) * 0.05f;
        return c * (1.0f - 0.35f * stain) * (0.95f + grain) + V3(0.03f, 0.025f, 0.0f) * stain;
    });
}

GeneratedTexture Boards(const Painter& P, V3 base) {
    const int S = P.size;
    const float plank = float(S) / 6.0f;
    return Fill(S, [&](float x, float y) {
        int i = int(x / plank);
        float px = std::fmod(x, plank);
        // Each plank has its own tone and its own joint along its length.
        float tone = 0.8f + 0.4f * Rand(uint32_t(i), uint32_t(P.seed));
        float joint = Rand(uint32_t(i), 99) * float(S);
        float along = std::fmod(y - joint + float(S), float(S));
        float warp = P.Noise(x, y, 8) * 6.0f;
        float grain = 0.5f + 0.5f * std::sin((px + warp) * 0.9f + P.Stretched(x, y, 16, 4) * 4.0f);
        float rings = P.Stretched(x, y, 64, 8, 3.0f) * 0.12f;
        V3 c = base * tone * (0.82f + 0.22f * grain + rings);
        float seam = px < 1.5f || along < 1.5f ? 0.35f : 1.0f;
        return c * seam;
    });
}

GeneratedTexture Tiles(const Painter& P, V3 a, V3 b, bool checker) {
    const int S = P.size;
    const float tile = float(S) / 4.0f;
    return Fill(S, [&](float x, float y) {
        int tx = int(x / tile), ty = int(y / tile);
        float fx = std::fmod(x, tile), fy = std::fmod(y, tile);
        V3 c = checker && (tx + ty) % 2 ? b : a;
        c *= 0.92f + 0.14f * Rand(uint32_t(tx * 7 + ty), uint32_t(P.seed));
        // Glaze: a soft sheen and crazing.
        c *= 0.96f + 0.06f * P.Noise(x, y, 16);
        float edge = std::min(std::min(fx, tile - fx), std::min(fy, tile - fy));
        if (edge < 2.5f) return V3(0.32f, 0.3f, 0.27f) * (0.9f + 0.2f * P.Noise(x, y, 64));
        if (edge < 5.0f) c *= 0.9f;
        float dirt = glm::smoothstep(0.2f, 0.6f, P.Fbm(x, y, 4, 3));
        return c * (1.0f - 0.3f * dirt);
    });
}

GeneratedTexture Blocks(const Painter& P, V3 base, V3 mortar, int rows, int perRow, float gap) {
    const int S = P.size;
    const float h = float(S) / float(rows);
    const float w = float(S) / float(perRow);
    return Fill(S, [&](float x, float y) {
        int r = int(y / h);
        float xx = std::fmod(x + (r % 2 ? w * 0.5f : 0.0f), float(S));
        int c = int(xx / w);
        float fx = std::fmod(xx, w), fy = std::fmod(y, h);
        float edge = std::min(std::min(fx, w - fx), std::min(fy, h - fy));
        float rough = P.Fbm(x, y, 16, 3);
        if (edge < gap + rough * 2.0f) return mortar * (0.85f + 0.3f * P.Noise(x, y, 64));
        float tone = 0.75f + 0.45f * Rand(uint32_t(r * 31 + c), uint32_t(P.seed));
        V3 col = base * tone * (0.88f + 0.35f * rough);
        // Worn edges are darker.
        if (edge < gap + 3.0f) col *= 0.85f;
        return col;
    });
}

// Short boards laid in a basket weave: squares of three boards, turned each other square.
GeneratedTexture Parquet(const Painter& P, V3 base) {
    const int S = P.size;
    const float square = float(S) / 4.0f, board = square / 3.0f;
    return Fill(S, [&](float x, float y) {
        int sx = int(x / square), sy = int(y / square);
        bool across = (sx + sy) % 2 == 0;
        float fx = std::fmod(x, square), fy = std::fmod(y, square);
        float along = across ? fx : fy, side = across ? fy : fx;
        int b = int(side / board);
        float tone = 0.82f + 0.3f * Rand(uint32_t(sx * 13 + sy * 7 + b), uint32_t(P.seed));
        float grain = 0.5f + 0.5f * std::sin(along * 0.35f + P.Noise(x, y, 32) * 5.0f);
        float edge = std::min({std::fmod(side, board), board - std::fmod(side, board), along, square - along});
        return base * tone * (0.85f + 0.2f * grain) * (edge < 1.2f ? 0.45f : 1.0f);
    });
}

// Pale stone with dark, wandering veins.
GeneratedTexture Marble(const Painter& P, V3 base) {
    return Fill(P.size, [&](float x, float y) {
        float warp = P.Fbm(x, y, 4, 4) * 6.0f;
        float vein = std::abs(std::sin((x + y) * 0.02f * 3.14159f + warp));
        float dark = glm::smoothstep(0.0f, 0.12f, vein);
        return base * (0.7f + 0.3f * dark) * (0.97f + 0.06f * P.Noise(x, y, 32));
    });
}

GeneratedTexture Noise(const Painter& P, V3 base, int cells, float strength, float fine) {
    return Fill(P.size, [&](float x, float y) {
        float n = P.Fbm(x, y, cells, 4);
        float f = P.Noise(x, y, 128) * fine;
        return base * (1.0f + strength * n + f);
    });
}

GeneratedTexture Brushed(const Painter& P, V3 base) {
    return Fill(P.size, [&](float x, float y) {
        float streak = P.Stretched(x, y, 4, 128) * 0.12f;
        return base * (0.95f + streak + P.Fbm(x, y, 4, 2) * 0.15f);
    });
}

GeneratedTexture Flat(int size, V3 c) {
    return Fill(std::min(size, 16), [&](float, float) { return c; });
}

}  // namespace

GeneratedTexture ProceduralTextures::Generate(std::string_view rawName, int size) {
    std::string n(rawName);
    std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    Painter P{size, float(Hash(rawName) % 1024) * 0.37f};
    // Without a colour word the pictures are nearly white: the material's colour gives the
    // hue and the picture the pattern, so one "wood" serves oak and walnut alike.
    const V3 pale{0.86f, 0.84f, 0.80f};
    if (Has(n, "lightmap")) return Flat(size, Has(n, "off") || Has(n, "dark") ? V3(0.06f) : V3(0.55f, 0.5f, 0.42f));
    // "greenpaper" and the like are wallpapers too; plain "paper" is a sheet.
    if (Has(n, "wallpaper") || (Has(n, "paper") && n != "paper")) return Wallpaper(P, Tint(n, pale * 0.8f));
    if (Has(n, "parquet")) return Parquet(P, Tint(n, pale));
    if (Has(n, "wood") || Has(n, "floor") || Has(n, "plank") || Has(n, "board")) return Boards(P, Tint(n, pale));
    if (Has(n, "checker")) return Tiles(P, {0.82f, 0.8f, 0.74f}, {0.1f, 0.1f, 0.1f}, true);
    if (Has(n, "tile")) return Tiles(P, Tint(n, V3(0.95f)), {}, false);
    if (Has(n, "brick")) return Blocks(P, Tint(n, pale), pale * 0.55f, 8, 4, 2.0f);
    if (Has(n, "stone") || Has(n, "cobble") || Has(n, "rock")) return Blocks(P, Tint(n, pale), pale * 0.45f, 4, 2, 3.0f);
    if (Has(n, "marble")) return Marble(P, Tint(n, V3(0.95f)));
    if (Has(n, "roof") || Has(n, "shingle")) return Blocks(P, Tint(n, pale), pale * 0.35f, 8, 8, 1.5f);
    if (Has(n, "carpet") || Has(n, "rug")) return Noise(P, Tint(n, pale), 32, 0.35f, 0.25f);
    if (Has(n, "fabric") || Has(n, "cloth")) return Noise(P, Tint(n, pale), 64, 0.25f, 0.3f);
    if (Has(n, "metal") || Has(n, "steel") || Has(n, "iron") || Has(n, "gold")) return Brushed(P, Tint(n, pale));
    if (Has(n, "concrete")) return Noise(P, Tint(n, pale), 8, 0.4f, 0.15f);
    if (Has(n, "grass")) return Noise(P, Tint(n, pale), 32, 0.6f, 0.4f);
    if (Has(n, "dirt") || Has(n, "ground") || Has(n, "mud")) return Noise(P, Tint(n, pale), 16, 0.6f, 0.3f);
    if (Has(n, "snow")) return Noise(P, Tint(n, V3(0.95f)), 8, 0.12f, 0.06f);
    if (Has(n, "water") || Has(n, "glass")) return Noise(P, Tint(n, V3(0.95f)), 8, 0.15f, 0.03f);
    if (n == "paper" || Has(n, "bone")) return Noise(P, Tint(n, V3(0.95f)), 16, 0.1f, 0.08f);
    // Plaster, and anything unknown: a soft, stained wash.
    return Noise(P, Tint(n, pale), 8, 0.3f, 0.06f);
}

}  // namespace ocels
