#include "engine/level/RoomShells.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace ocels {

namespace {

constexpr float kEps = 1e-3f;
// A slab's underside and edges: what one sees of a floor from the room below.
const char* kUnderside = "plaster";
const char* kRoofTop = "roof";

struct Opening {
    float lo, hi, height;
};

// Every wall of one storey that lies on one line.
struct WallLine {
    bool alongX = true;  // runs along x (north and south walls); else along z
    float line = 0;      // its z (or x)
    std::vector<std::pair<float, float>> spans;
    std::vector<Opening> openings;
};

std::vector<std::pair<float, float>> merged(std::vector<std::pair<float, float>> spans) {
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<float, float>> out;
    for (const auto& s : spans) {
        if (!out.empty() && s.first <= out.back().second + kEps) out.back().second = std::max(out.back().second, s.second);
        else out.push_back(s);
    }
    return out;
}

// The stretches of [lo, hi] left after cutting out the openings.
std::vector<std::pair<float, float>> minus(float lo, float hi, const std::vector<Opening>& openings) {
    std::vector<std::pair<float, float>> out{{lo, hi}};
    for (const auto& o : openings) {
        std::vector<std::pair<float, float>> next;
        for (const auto& [a, b] : out) {
            if (o.hi <= a + kEps || o.lo >= b - kEps) {
                next.push_back({a, b});
                continue;
            }
            if (o.lo > a + kEps) next.push_back({a, o.lo});
            if (o.hi < b - kEps) next.push_back({o.hi, b});
        }
        out = std::move(next);
    }
    return out;
}

class StoreyWalls {
public:
    StoreyWalls(const LevelData& d, const LevelStorey& s, const RoomShells::Layers& layers, LevelGeometry& out)
        : d_(d), s_(s), layers_(layers), out_(out) {}

    void Build() {
        std::map<std::pair<bool, long>, WallLine> lines;
        auto lineOf = [&](bool alongX, float at) -> WallLine& {
            auto& l = lines[{alongX, std::lround(at * 1000.0f)}];
            l.alongX = alongX;
            l.line = at;
            return l;
        };
        for (const auto& r : d_.rooms) {
            if (r.storey != s_.index) continue;
            rooms_.push_back(&r);
            for (WallSide side : {WallSide::North, WallSide::South, WallSide::East, WallSide::West}) {
                if (std::find(r.openSides.begin(), r.openSides.end(), side) != r.openSides.end()) continue;
                lineOf(RoomShells::AlongX(side), RoomShells::SideLine(r.rect, side)).spans.push_back(RoomShells::SideSpan(r.rect, side));
            }
            for (const auto& dw : r.doorways) {
                float start = RoomShells::SideSpan(r.rect, dw.side).first + dw.offset;
                lineOf(RoomShells::AlongX(dw.side), RoomShells::SideLine(r.rect, dw.side))
                    .openings.push_back({start - dw.width / 2, start + dw.width / 2, dw.height});
            }
        }
        for (auto& [key, l] : lines) Line(l);
    }

private:
    void Line(const WallLine& l) {
        const float t = RoomShells::kWallThickness;
        // Walls along x reach past their ends by half a thickness so that corners close;
        // walls along z stop at the line, inside the ones along x.
        const float reach = l.alongX ? t / 2 - 0.005f : 0.0f;
        for (const auto& [lo, hi] : merged(l.spans)) {
            std::vector<Opening> here;
            for (const auto& o : l.openings)
                if (o.hi > lo + kEps && o.lo < hi - kEps) here.push_back(o);
            for (const auto& [a, b] : minus(lo - reach, hi + reach, here)) Piece(l, a, b, s_.base, s_.height);
            for (const auto& o : here)
                if (o.height < s_.height - kEps) Piece(l, o.lo, o.hi, s_.base + o.height, s_.height - o.height);
        }
    }

    // One solid stretch of wall from a to b along the line: one collider, and faces split
    // where the rooms on either side change, so each face shows its own room's wallpaper.
    void Piece(const WallLine& l, float a, float b, float bottom, float height) {
        const float t = RoomShells::kWallThickness;
        auto box = [&](float p, float q) {
            LevelGeometry::Piece piece;
            piece.center = l.alongX ? glm::vec3((p + q) / 2, bottom + height / 2, l.line)
                                    : glm::vec3(l.line, bottom + height / 2, (p + q) / 2);
            piece.size = l.alongX ? glm::vec3(q - p, height, t) : glm::vec3(t, height, q - p);
            return piece;
        };
        LevelGeometry::Piece solid = box(a, b);
        solid.layer = layers_.wall;
        out_.Add(solid);  // no faces of its own: the collider and the navigation obstacle

        std::vector<float> cuts{a, b};
        for (const LevelRoom* r : rooms_) {
            bool touches = l.alongX ? std::fabs(r->rect.z0 - l.line) < kEps || std::fabs(r->rect.z1 - l.line) < kEps
                                    : std::fabs(r->rect.x0 - l.line) < kEps || std::fabs(r->rect.x1 - l.line) < kEps;
            if (!touches) continue;
            const float ends[2] = {l.alongX ? r->rect.x0 : r->rect.z0, l.alongX ? r->rect.x1 : r->rect.z1};
            for (float c : ends)
                if (c > a + kEps && c < b - kEps) cuts.push_back(c);
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float x, float y) { return std::fabs(x - y) < kEps; }),
                   cuts.end());
        using F = LevelGeometry::Face;
        const F plus = l.alongX ? F::PosZ : F::PosX, minusFace = l.alongX ? F::NegZ : F::NegX;
        const F endHi = l.alongX ? F::PosX : F::PosZ, endLo = l.alongX ? F::NegX : F::NegZ;
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            const float p = cuts[i], q = cuts[i + 1], mid = (p + q) / 2;
            const std::string& matPlus = MaterialAt(l, mid, +1);
            const std::string& matMinus = MaterialAt(l, mid, -1);
            LevelGeometry::Piece part = box(p, q);
            const glm::vec3 half = part.size * 0.5f;
            const glm::quat none(1.0f, 0.0f, 0.0f, 0.0f);
            out_.AddFace(part.center, half, none, plus, matPlus);
            out_.AddFace(part.center, half, none, minusFace, matMinus);
            out_.AddFace(part.center, half, none, F::PosY, matPlus);
            if (bottom > s_.base + kEps) out_.AddFace(part.center, half, none, F::NegY, kUnderside);
            if (i == 0) out_.AddFace(part.center, half, none, endLo, matPlus);
            if (i + 2 == cuts.size()) out_.AddFace(part.center, half, none, endHi, matPlus);
        }
    }

    // The wall material seen from the side `sign` of the line at `along`.
    const std::string& MaterialAt(const WallLine& l, float along, int sign) const {
        const float probe = l.line + sign * (RoomShells::kWallThickness / 2 + 0.05f);
        const float x = l.alongX ? along : probe, z = l.alongX ? probe : along;
        for (const LevelRoom* r : rooms_)
            if (x > r->rect.x0 && x < r->rect.x1 && z > r->rect.z0 && z < r->rect.z1) return r->wallMaterial;
        return d_.exteriorMaterial;
    }

    const LevelData& d_;
    const LevelStorey& s_;
    const RoomShells::Layers& layers_;
    LevelGeometry& out_;
    std::vector<const LevelRoom*> rooms_;
};

}  // namespace

bool RoomShells::AlongX(WallSide s) { return s == WallSide::North || s == WallSide::South; }

float RoomShells::SideLine(const LevelRect& r, WallSide s) {
    switch (s) {
        case WallSide::North: return r.z1;
        case WallSide::South: return r.z0;
        case WallSide::East: return r.x1;
        case WallSide::West: return r.x0;
    }
    return 0;
}

std::pair<float, float> RoomShells::SideSpan(const LevelRect& r, WallSide s) {
    return AlongX(s) ? std::pair{r.x0, r.x1} : std::pair{r.z0, r.z1};
}

std::vector<LevelRect> RoomShells::FloorPieces(const LevelRect& room, const std::vector<LevelRect>& holes) {
    if (holes.empty()) return {room};
    std::vector<float> xs{room.x0, room.x1}, zs{room.z0, room.z1};
    for (const auto& h : holes) {
        xs.push_back(std::clamp(h.x0, room.x0, room.x1));
        xs.push_back(std::clamp(h.x1, room.x0, room.x1));
        zs.push_back(std::clamp(h.z0, room.z0, room.z1));
        zs.push_back(std::clamp(h.z1, room.z0, room.z1));
    }
    auto tidy = [](std::vector<float>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end(), [](float a, float b) { return std::fabs(a - b) < kEps; }), v.end());
    };
    tidy(xs);
    tidy(zs);
    // Strips of kept cells per row, then strips stacked while they match the row below.
    std::vector<LevelRect> out;
    std::vector<LevelRect> open;  // strips of the previous row that may still grow
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
        std::vector<LevelRect> row;
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            float cx = (xs[i] + xs[i + 1]) / 2, cz = (zs[j] + zs[j + 1]) / 2;
            bool cut = std::any_of(holes.begin(), holes.end(), [&](const LevelRect& h) {
                return cx > h.x0 && cx < h.x1 && cz > h.z0 && cz < h.z1;
            });
            if (cut) continue;
            if (!row.empty() && std::fabs(row.back().x1 - xs[i]) < kEps) row.back().x1 = xs[i + 1];
            else row.push_back({xs[i], zs[j], xs[i + 1], zs[j + 1]});
        }
        std::vector<LevelRect> next;
        for (auto r : row) {
            auto same = std::find_if(open.begin(), open.end(), [&](const LevelRect& o) {
                return std::fabs(o.x0 - r.x0) < kEps && std::fabs(o.x1 - r.x1) < kEps;
            });
            if (same != open.end()) {
                r.z0 = same->z0;
                open.erase(same);
            }
            next.push_back(r);
        }
        out.insert(out.end(), open.begin(), open.end());
        open = std::move(next);
    }
    out.insert(out.end(), open.begin(), open.end());
    return out;
}

void RoomShells::Build(const LevelData& d, const Layers& layers, LevelGeometry& out) {
    for (const auto& r : d.rooms) {
        const LevelStorey* s = d.FindStorey(r.storey);
        if (!s) continue;
        if (r.hasFloor) {
            for (const auto& p : FloorPieces(r.rect, r.holes)) {
                LevelGeometry::Piece slab;
                slab.center = {(p.x0 + p.x1) / 2, s->base - s->slab / 2, (p.z0 + p.z1) / 2};
                slab.size = {p.Width(), s->slab, p.Depth()};
                slab.materials = LevelGeometry::All(kUnderside);
                slab.materials[LevelGeometry::PosY] = r.floorMaterial;
                slab.layer = layers.floor;
                out.Add(slab);
            }
        }
        if (r.ceilingMaterial) {
            LevelGeometry::Piece c;
            c.center = {(r.rect.x0 + r.rect.x1) / 2, s->base + s->height + s->slab / 2, (r.rect.z0 + r.rect.z1) / 2};
            c.size = {r.rect.Width(), s->slab, r.rect.Depth()};
            c.materials = LevelGeometry::All(*r.ceilingMaterial);
            c.materials[LevelGeometry::PosY] = kRoofTop;
            c.layer = layers.ceiling;
            c.nav = NavRole::Underside;
            out.Add(c);
        }
    }
    for (const auto& s : d.storeys) StoreyWalls(d, s, layers, out).Build();
}

}  // namespace ocels
