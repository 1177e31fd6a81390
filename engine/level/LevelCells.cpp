#include "engine/level/LevelCells.h"

#include "engine/level/RoomShells.h"

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {

constexpr float kNear = 0.3f;   // sides this close face one another across a wall
constexpr float kAcross = 0.2f; // half the depth of a portal box across its wall

WallSide Opposite(WallSide s) {
    switch (s) {
        case WallSide::North: return WallSide::South;
        case WallSide::South: return WallSide::North;
        case WallSide::East: return WallSide::West;
        case WallSide::West: return WallSide::East;
    }
    return s;
}

}  // namespace

void LevelCells::Build(const LevelData& d, VisibilityCells& out) {
    out.cells.clear();
    out.portals.clear();
    std::vector<const LevelStorey*> storeyOf;
    for (const LevelRoom& r : d.rooms) {
        const LevelStorey* s = d.FindStorey(r.storey);
        storeyOf.push_back(s);
        VisibilityCell c;
        c.name = r.name;
        float base = s ? s->base : 0.0f, height = s ? s->height : 3.0f;
        c.min = {r.rect.x0, base - 0.02f, r.rect.z0};
        c.max = {r.rect.x1, base + height + 0.02f, r.rect.z1};
        out.cells.push_back(c);
    }
    // An opening on `side` of room i from `lo` to `hi` along the wall, `bottom` to `top`
    // high: a portal to every room of the same storey across that wall.
    auto opening = [&](size_t i, WallSide side, float lo, float hi, float bottom, float top) {
        const LevelRoom& r = d.rooms[i];
        float line = RoomShells::SideLine(r.rect, side);
        for (size_t j = 0; j < d.rooms.size(); ++j) {
            const LevelRoom& q = d.rooms[j];
            if (j == i || q.storey != r.storey) continue;
            if (std::fabs(RoomShells::SideLine(q.rect, Opposite(side)) - line) > kNear) continue;
            auto [qlo, qhi] = RoomShells::SideSpan(q.rect, side);
            float a = std::max(lo, qlo), b = std::min(hi, qhi);
            if (b - a < 1e-3f) continue;
            VisibilityPortal p;
            p.a = int(i);
            p.b = int(j);
            p.min = RoomShells::AlongX(side) ? glm::vec3(a, bottom, line - kAcross) : glm::vec3(line - kAcross, bottom, a);
            p.max = RoomShells::AlongX(side) ? glm::vec3(b, top, line + kAcross) : glm::vec3(line + kAcross, top, b);
            out.portals.push_back(p);
        }
        // An opening onto no room looks outside, which is drawn from anywhere.
    };
    for (size_t i = 0; i < d.rooms.size(); ++i) {
        const LevelRoom& r = d.rooms[i];
        float base = storeyOf[i] ? storeyOf[i]->base : 0.0f, height = storeyOf[i] ? storeyOf[i]->height : 3.0f;
        for (const LevelDoorway& dw : r.doorways) {
            float start = RoomShells::SideSpan(r.rect, dw.side).first + dw.offset;
            opening(i, dw.side, start - dw.width / 2, start + dw.width / 2, base, base + std::min(dw.height, height));
        }
        for (WallSide side : r.openSides) {
            auto [lo, hi] = RoomShells::SideSpan(r.rect, side);
            opening(i, side, lo, hi, base, base + height);
        }
        // A hole in the floor looks into every room below it.
        for (const LevelRect& h : r.holes) {
            float slab = storeyOf[i] ? storeyOf[i]->slab : 0.2f;
            for (size_t j = 0; j < d.rooms.size(); ++j) {
                const LevelRoom& q = d.rooms[j];
                const LevelStorey* qs = storeyOf[j];
                if (j == i || !qs || qs->base >= base - 1e-3f) continue;
                // Only the storey right below: its ceiling is this floor's underside.
                if (qs->base + qs->height < base - slab - 0.5f) continue;
                float x0 = std::max(h.x0, q.rect.x0), x1 = std::min(h.x1, q.rect.x1);
                float z0 = std::max(h.z0, q.rect.z0), z1 = std::min(h.z1, q.rect.z1);
                if (x1 - x0 < 1e-3f || z1 - z0 < 1e-3f) continue;
                VisibilityPortal p;
                p.a = int(i);
                p.b = int(j);
                p.min = {x0, qs->base + qs->height - 0.1f, z0};
                p.max = {x1, base + 0.1f, z1};
                out.portals.push_back(p);
            }
        }
    }
    out.MarkChanged();
}

}  // namespace ocels
