#include "props/MapPicture.h"

#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {

struct Rgb {
    uint8_t r, g, b;
};
constexpr Rgb kParchment{196, 178, 140};
constexpr Rgb kFloor{232, 220, 190};
constexpr Rgb kWall{48, 36, 28};
constexpr Rgb kFurniture{150, 126, 96};
constexpr Rgb kTread{120, 98, 74};

int FloorOf(const LevelData& level, float height) {
    const glm::vec2 f = level.floors.value_or(glm::vec2(1e9f, 1e9f));
    if (height < f.x) return 0;
    if (height < f.y) return 1;
    return 2;
}

class Painter {
public:
    explicit Painter(MapPicture& p) : p_(p) {}
    // A rectangle of the world (x, z), filled.
    void Fill(float x0, float z0, float x1, float z1, Rgb c) {
        const int px0 = X(std::min(x0, x1)), px1 = X(std::max(x0, x1));
        const int py0 = Y(std::max(z0, z1)), py1 = Y(std::min(z0, z1));
        for (int y = std::max(py0, 0); y < std::min(py1, p_.height); ++y)
            for (int x = std::max(px0, 0); x < std::min(px1, p_.width); ++x) Put(x, y, c);
    }

private:
    int X(float wx) const { return static_cast<int>(std::lround((wx - p_.worldMin.x) * MapPicture::kPixelsPerMetre)); }
    // North (+z) is up.
    int Y(float wz) const { return static_cast<int>(std::lround((p_.worldMax.y - wz) * MapPicture::kPixelsPerMetre)); }
    void Put(int x, int y, Rgb c) {
        uint8_t* px = &p_.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p_.width) + static_cast<size_t>(x)) * 4];
        px[0] = c.r;
        px[1] = c.g;
        px[2] = c.b;
        px[3] = 255;
    }
    MapPicture& p_;
};

constexpr float kHalfWall = 0.12f;  // half the drawn wall's thickness

// The strip of one side of a room's walls, from `a` to `b` along it.
void Side(Painter& paint, const LevelRect& r, WallSide side, float a, float b, Rgb c) {
    const float t = kHalfWall;
    switch (side) {
        case WallSide::North: paint.Fill(r.x0 + a, r.z1 - t, r.x0 + b, r.z1 + t, c); break;
        case WallSide::South: paint.Fill(r.x0 + a, r.z0 - t, r.x0 + b, r.z0 + t, c); break;
        case WallSide::East: paint.Fill(r.x1 - t, r.z0 + a, r.x1 + t, r.z0 + b, c); break;
        case WallSide::West: paint.Fill(r.x0 - t, r.z0 + a, r.x0 + t, r.z0 + b, c); break;
    }
}

}  // namespace

MapPicture MapPicture::Draw(const LevelData& level, int floor) {
    MapPicture p;
    // The whole house's ground, so every floor's map has the same frame.
    bool any = false;
    for (const auto& room : level.rooms) {
        const LevelRect& r = room.rect;
        if (!any) p.worldMin = {r.x0, r.z0}, p.worldMax = {r.x1, r.z1};
        p.worldMin = glm::min(p.worldMin, glm::vec2(r.x0, r.z0));
        p.worldMax = glm::max(p.worldMax, glm::vec2(r.x1, r.z1));
        any = true;
    }
    p.worldMin -= glm::vec2(kMargin);
    p.worldMax += glm::vec2(kMargin);
    p.width = std::max(1, static_cast<int>(std::ceil((p.worldMax.x - p.worldMin.x) * kPixelsPerMetre)));
    p.height = std::max(1, static_cast<int>(std::ceil((p.worldMax.y - p.worldMin.y) * kPixelsPerMetre)));
    p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    Painter paint(p);
    paint.Fill(p.worldMin.x, p.worldMin.y, p.worldMax.x, p.worldMax.y, kParchment);

    auto storeyOn = [&](int index, float& base, float& top) {
        for (const auto& s : level.storeys)
            if (s.index == index) {
                base = s.base;
                top = s.base + s.height;
                return s.base >= 0.0f && FloorOf(level, s.base + 0.1f) == floor;
            }
        return false;
    };
    std::vector<std::pair<float, float>> spans;  // the heights of this floor's storeys
    for (const auto& room : level.rooms) {
        float base = 0, top = 0;
        if (!storeyOn(room.storey, base, top)) continue;
        spans.push_back({base, top});
        const LevelRect& r = room.rect;
        paint.Fill(r.x0, r.z0, r.x1, r.z1, kFloor);
        for (const auto& h : room.holes) paint.Fill(h.x0, h.z0, h.x1, h.z1, kParchment);
    }
    auto onThisFloor = [&](float y0, float y1) {
        for (const auto& [base, top] : spans)
            if (y0 < top - 0.05f && y1 > base + 0.05f) return true;
        return false;
    };
    for (const auto& b : level.boxes)
        if (b.collide && !b.ceiling && onThisFloor(b.min.y, b.max.y)) paint.Fill(b.min.x, b.min.z, b.max.x, b.max.z, kFurniture);
    for (const auto& s : level.stairs) {
        if (!onThisFloor(s.base, s.base + s.rise)) continue;
        const LevelRect& r = s.rect;
        const bool alongZ = s.rises == WallSide::North || s.rises == WallSide::South;
        const int steps = std::max(s.steps, 6);
        for (int i = 0; i < steps; i += 2) {
            const float a = static_cast<float>(i) / static_cast<float>(steps), b = (static_cast<float>(i) + 1.0f) / static_cast<float>(steps);
            if (alongZ) paint.Fill(r.x0, r.z0 + a * r.Depth(), r.x1, r.z0 + b * r.Depth(), kTread);
            else paint.Fill(r.x0 + a * r.Width(), r.z0, r.x0 + b * r.Width(), r.z1, kTread);
        }
    }
    // Every wall whole, then the openings cut: a doorway declared by one room also opens
    // its neighbour's wall.
    for (const auto& room : level.rooms) {
        float base = 0, top = 0;
        if (!storeyOn(room.storey, base, top)) continue;
        const LevelRect& r = room.rect;
        for (WallSide side : {WallSide::North, WallSide::South, WallSide::East, WallSide::West}) {
            if (std::find(room.openSides.begin(), room.openSides.end(), side) != room.openSides.end()) continue;
            const float length = side == WallSide::North || side == WallSide::South ? r.Width() : r.Depth();
            Side(paint, r, side, -kHalfWall, length + kHalfWall, kWall);
        }
    }
    for (const auto& room : level.rooms) {
        float base = 0, top = 0;
        if (!storeyOn(room.storey, base, top)) continue;
        for (const auto& d : room.doorways)
            Side(paint, room.rect, d.side, d.offset - d.width / 2, d.offset + d.width / 2, kFloor);
    }
    for (const auto& w : level.walls) {
        if (!onThisFloor(w.base, w.base + w.height)) continue;
        const glm::vec2 lo = glm::min(w.a, w.b) - glm::vec2(w.thickness / 2), hi = glm::max(w.a, w.b) + glm::vec2(w.thickness / 2);
        paint.Fill(lo.x, lo.y, hi.x, hi.y, kWall);
    }
    return p;
}

void MapPicture::Register(const std::string& name) const {
    TextureRegistry::SetPixels(name, width, height, rgba);
}

}  // namespace ocels
