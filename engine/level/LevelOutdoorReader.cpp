#include "engine/level/LevelOutdoorReader.h"

#include "engine/level/LevelChecks.h"
#include "engine/level/LevelLine.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/ModelRegistry.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace ocels {

namespace {

using LevelChecks::Number;
[[noreturn]] void Refuse(const std::string& message) { LevelLine::Fail(message); }

// What must stand on reachable ground: the pickups, the patrol points and the places the
// game puts the player, the monster and its portals.
bool MustBeReachable(const LevelObject& o) {
    static const std::set<std::string> tags = {"MoneyBag", "Potion", "node", "StartingPosition", "Player"};
    static const std::set<std::string> kinds = {"Ocel", "Meat", "Skull", "ExitDoor", "CharliePortal", "RunningPumpkin"};
    return o.parent.empty() && (tags.count(o.tag) || kinds.count(o.kind));
}

// A small generator of our own: the same level scatters the same way on every machine.
struct ScatterRandom {
    uint64_t state;
    explicit ScatterRandom(uint32_t seed) : state(0x9E3779B97F4A7C15ull ^ (uint64_t(seed) * 0xBF58476D1CE4E5B9ull)) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return float(state >> 40) / float(1ull << 24);
    }
    float Between(float a, float b) { return a + (b - a) * Next(); }
};

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

std::string Spot(float x, float z) { return "(" + Number(x) + ", " + Number(z) + ")"; }

}  // namespace

bool LevelOutdoorReader::Handles(std::string_view kw) {
    static const std::set<std::string, std::less<>> words = {"terrain", "heights", "path",     "fence", "model",
                                                              "scatter", "water",   "boundary", "area",  "sky"};
    return words.count(kw) > 0;
}

void LevelOutdoorReader::Statement(std::string_view kw, LevelLine& l, const LevelSource& source) {
    source_ = source;
    if (kw != "heights" && kw != "terrain" && d_.terrain && d_.terrain->image.empty() && heightRows_ == 0)
        Refuse("the terrain's heights must follow its terrain line (heights rows, or image FILE on the terrain line)");
    if (kw == "terrain") Terrain(l);
    else if (kw == "heights") Heights(l);
    else if (kw == "path") Path(l);
    else if (kw == "fence") Fence(l);
    else if (kw == "model") Model(l);
    else if (kw == "scatter") ScatterLine(l);
    else if (kw == "water") Water(l);
    else if (kw == "sky") Sky(l);
    else if (kw == "boundary") Boundary(l);
    else if (kw == "area") Area(l);
}

void LevelOutdoorReader::NeedGround(std::string_view what) const {
    if (!d_.terrain) Refuse("'" + std::string(what) + "' stands on the ground: it needs a terrain line above it");
}

float LevelOutdoorReader::GroundAt(float x, float z, std::string_view what) const {
    NeedGround(what);
    if (!d_.terrain->Covers(x, z)) Refuse(std::string(what) + " at " + Spot(x, z) + " lies off the terrain");
    return d_.terrain->HeightAt(x, z);
}

std::string LevelOutdoorReader::ModelName(std::string_view w) const {
    std::string name(w);
    if (!ModelRegistry::Has(name)) Refuse("unknown model " + LevelLine::Quote(w) + " (the game's models: a tree is 'Pine', ...)");
    return name;
}

// X Z pairs up to the first word that is not a number.
std::vector<glm::vec2> LevelOutdoorReader::Points(LevelLine& l, size_t least) {
    std::vector<glm::vec2> pts;
    while (!l.AtEnd() && LevelLine::ToNumber(l.Peek())) {
        const float x = l.Number("x");
        if (l.AtEnd() || !LevelLine::ToNumber(l.Peek())) Refuse("a point needs both x and z (an odd number of coordinates)");
        pts.push_back({x, l.Number("z")});
    }
    if (pts.size() < least)
        Refuse(std::string(l.Keyword()) + " needs at least " + std::to_string(least) + " points (X Z pairs), it has " +
             std::to_string(pts.size()));
    return pts;
}

void LevelOutdoorReader::Terrain(LevelLine& l) {
    if (d_.terrain) Refuse("'terrain' is given twice (first at " + LevelChecks::Where({d_.terrain->file, d_.terrain->line}, source_.file) + ")");
    LevelTerrain t;
    t.file = source_.file;
    t.line = source_.line;
    t.x0 = l.Number("x0");
    t.z0 = l.Number("z0");
    t.x1 = l.Number("x1");
    t.z1 = l.Number("z1");
    if (!(t.x1 > t.x0) || !(t.z1 > t.z0)) Refuse("terrain has no area (x1 and z1 must be above x0 and z0)");
    t.material = LevelChecks::Material(d_, l.Word("the material"));
    while (!l.AtEnd()) {
        if (l.Accept("base")) t.base = l.Number("the base");
        else if (l.Accept("scale")) t.scale = l.Number("the scale");
        else if (l.Accept("image")) t.image = std::string(l.Word("the picture"));
        else l.End("base, scale, image");
    }
    if (t.scale <= 0.0f) Refuse("terrain scale must be above 0");
    if (!t.image.empty()) LoadImage(t);
    d_.terrain = std::move(t);
}

void LevelOutdoorReader::LoadImage(LevelTerrain& t) {
    const std::string path = resolve_(t.image);
    auto img = ImageFile::Load(path);
    if (!img) Refuse("terrain image '" + t.image + "' cannot be read as a picture");
    if (img->width < 2 || img->height < 2 || img->width > kMaxGrid || img->height > kMaxGrid)
        Refuse("terrain image '" + t.image + "' is " + std::to_string(img->width) + " x " + std::to_string(img->height) +
             " pixels (2 to " + std::to_string(kMaxGrid) + " a side)");
    t.columns = img->width;
    t.rows = img->height;
    t.heights.resize(size_t(t.columns) * size_t(t.rows));
    for (int y = 0; y < img->height; ++y)
        for (int x = 0; x < img->width; ++x) {
            const uint8_t* p = &img->rgba[(size_t(y) * size_t(img->width) + size_t(x)) * 4];
            if (p[0] != p[1] || p[1] != p[2])
                Refuse("terrain image '" + t.image + "' is not grey-scale (pixel " + std::to_string(x) + ", " +
                     std::to_string(y) + " has colour)");
            // The picture is a map with north up: its top row is the north edge.
            t.heights[size_t(img->height - 1 - y) * size_t(t.columns) + size_t(x)] = t.base + t.scale * float(p[0]) / 255.0f;
        }
}

void LevelOutdoorReader::Heights(LevelLine& l) {
    if (!d_.terrain) Refuse("'heights' comes before any terrain line");
    LevelTerrain& t = *d_.terrain;
    if (!t.image.empty()) Refuse("the terrain takes its heights from '" + t.image + "': it has no heights lines");
    std::vector<float> row;
    while (!l.AtEnd()) row.push_back(t.base + t.scale * l.Number("a height"));
    if (row.size() < 2) Refuse("a heights row needs at least 2 heights");
    if (t.columns == 0) {
        if (int(row.size()) > kMaxGrid) Refuse("a heights row has more than " + std::to_string(kMaxGrid) + " heights");
        t.columns = int(row.size());
    } else if (int(row.size()) != t.columns) {
        Refuse("this heights row has " + std::to_string(row.size()) + " heights, the first has " + std::to_string(t.columns));
    }
    if (t.rows >= kMaxGrid) Refuse("the terrain has more than " + std::to_string(kMaxGrid) + " heights rows");
    t.heights.insert(t.heights.end(), row.begin(), row.end());
    ++t.rows;
    ++heightRows_;
}

void LevelOutdoorReader::Path(LevelLine& l) {
    NeedGround("path");
    LevelPath p;
    p.source = source_;
    p.points = Points(l, 2);
    p.material = LevelChecks::Material(d_, l.Word("the material"));
    while (!l.AtEnd()) {
        if (l.Accept("width")) p.width = l.Number("the width");
        else l.End("width");
    }
    if (p.width < 0.2f) Refuse("a path must be at least 0.2 wide");
    d_.paths.push_back(std::move(p));
}

void LevelOutdoorReader::Fence(LevelLine& l) {
    NeedGround("fence");
    LevelFence f;
    f.source = source_;
    f.points = Points(l, 2);
    f.material = LevelChecks::Material(d_, l.Word("the material"));
    while (!l.AtEnd()) {
        if (l.Accept("height")) f.height = l.Number("the height");
        else if (l.Accept("thick")) f.thickness = l.Number("the thickness");
        else l.End("height, thick");
    }
    if (f.height <= 0.0f || f.thickness <= 0.0f) Refuse("a fence needs a height and a thickness above 0");
    for (size_t i = 1; i < f.points.size(); ++i)
        if (glm::length(f.points[i] - f.points[i - 1]) < 0.01f) Refuse("a fence has two points in one place");
    d_.fences.push_back(std::move(f));
}

void LevelOutdoorReader::Model(LevelLine& l) {
    NeedGround("model");
    LevelInstance m;
    m.source = source_;
    m.model = ModelName(l.Word("the model"));
    const float x = l.Number("x"), z = l.Number("z");
    m.position = {x, GroundAt(x, z, "model"), z};
    while (!l.AtEnd()) {
        if (l.Accept("rot")) m.yaw = l.Number("the yaw");
        else if (l.Accept("scale")) m.scale = l.Number("the scale");
        else if (l.Accept("solid")) m.solid = l.Number("the radius");
        else l.End("rot, scale, solid");
    }
    if (m.scale <= 0.0f || m.solid < 0.0f) Refuse("a model's scale must be above 0 and its solid radius 0 or more");
    if (d_.instances.size() >= kMaxInstances) Refuse("more than " + std::to_string(kMaxInstances) + " models on the ground");
    d_.instances.push_back(std::move(m));
}

void LevelOutdoorReader::ScatterLine(LevelLine& l) {
    NeedGround("scatter");
    Scatter s;
    s.source = source_;
    const std::string model(l.Word("the model"));
    s.count = l.Integer("the count", 1, int(kMaxInstances));
    s.rect.x0 = l.Number("x0");
    s.rect.z0 = l.Number("z0");
    s.rect.x1 = l.Number("x1");
    s.rect.z1 = l.Number("z1");
    if (!(s.rect.x1 > s.rect.x0) || !(s.rect.z1 > s.rect.z0)) Refuse("scatter has no area (x1 and z1 must be above x0 and z0)");
    while (!l.AtEnd()) {
        if (l.Accept("seed")) s.seed = uint32_t(l.Integer("the seed", 0, 1 << 30));
        else if (l.Accept("scale")) {
            s.minScale = l.Number("the smallest scale");
            s.maxScale = l.Number("the largest scale");
        } else if (l.Accept("solid")) s.solid = l.Number("the radius");
        else if (l.Accept("apart")) s.apart = l.Number("the distance");
        else l.End("seed, scale, solid, apart");
    }
    if (s.minScale <= 0.0f || s.maxScale < s.minScale) Refuse("scatter scale A B needs 0 < A <= B");
    if (s.solid < 0.0f || s.apart < 0.0f) Refuse("scatter solid and apart must be 0 or more");
    s.model = ModelName(model);
    scatters_.push_back(std::move(s));
}

void LevelOutdoorReader::Water(LevelLine& l) {
    LevelWater w;
    w.source = source_;
    w.rect.x0 = l.Number("x0");
    w.rect.z0 = l.Number("z0");
    w.rect.x1 = l.Number("x1");
    w.rect.z1 = l.Number("z1");
    if (!(w.rect.x1 > w.rect.x0) || !(w.rect.z1 > w.rect.z0)) Refuse("water has no area (x1 and z1 must be above x0 and z0)");
    w.level = l.Number("the water level");
    w.material = LevelChecks::Material(d_, l.Word("the material"));
    l.End();
    d_.waters.push_back(std::move(w));
}

void LevelOutdoorReader::Sky(LevelLine& l) {
    if (d_.sky) Refuse("'sky' is given twice (first at " + LevelChecks::Where(d_.sky->source, source_.file) + ")");
    LevelSky s;
    s.source = source_;
    while (!l.AtEnd()) {
        if (l.Accept("stars")) s.stars = l.Integer("the number of stars", 0, 5000);
        else if (l.Accept("seed")) s.seed = uint32_t(l.Integer("the seed", 0, 1 << 30));
        else if (l.Accept("moon")) {
            const float yaw = l.Number("the moon's yaw");
            const float elevation = l.Number("the moon's elevation");
            if (elevation < 5.0f || elevation > 85.0f) Refuse("the moon's elevation must lie between 5 and 85 degrees");
            s.moon = glm::vec2(yaw, elevation);
        } else l.End("stars, seed, moon");
    }
    d_.sky = s;
}

void LevelOutdoorReader::Boundary(LevelLine& l) {
    if (!d_.boundary.empty())
        Refuse("'boundary' is given twice (first at " + LevelChecks::Where(d_.boundarySource, source_.file) + ")");
    std::vector<glm::vec2> pts = Points(l, 2);
    l.End();
    if (pts.size() == 2) {
        // Two corners of a rectangle.
        const glm::vec2 lo = glm::min(pts[0], pts[1]), hi = glm::max(pts[0], pts[1]);
        if (hi.x - lo.x < 1.0f || hi.y - lo.y < 1.0f) Refuse("the boundary has no area");
        pts = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    }
    d_.boundary = std::move(pts);
    d_.boundarySource = source_;
}

void LevelOutdoorReader::Area(LevelLine& l) {
    LevelArea a;
    a.source = source_;
    a.name = std::string(l.Word("the area name"));
    if (d_.FindRoom(a.name)) Refuse("area name '" + a.name + "' is already a room's");
    for (const auto& other : d_.areas)
        if (other.name == a.name) Refuse("area name '" + a.name + "' is already used at " + LevelChecks::Where(other.source, source_.file));
    a.rect.x0 = l.Number("x0");
    a.rect.z0 = l.Number("z0");
    a.rect.x1 = l.Number("x1");
    a.rect.z1 = l.Number("z1");
    l.End();
    if (!(a.rect.x1 > a.rect.x0) || !(a.rect.z1 > a.rect.z0)) Refuse("area has no area (x1 and z1 must be above x0 and z0)");
    d_.areas.push_back(std::move(a));
}

bool LevelOutdoorReader::FreeGround(float x, float z, float clearance) const {
    if (!d_.terrain->Covers(x, z) || !d_.InsideBoundary(x, z)) return false;
    for (const auto& r : d_.rooms)
        if (x > r.rect.x0 - clearance && x < r.rect.x1 + clearance && z > r.rect.z0 - clearance && z < r.rect.z1 + clearance)
            return false;
    for (const auto& w : d_.waters)
        if (x > w.rect.x0 - clearance && x < w.rect.x1 + clearance && z > w.rect.z0 - clearance && z < w.rect.z1 + clearance)
            return false;
    for (const auto& p : d_.paths)
        for (size_t i = 1; i < p.points.size(); ++i)
            if (SegmentDistance({x, z}, p.points[i - 1], p.points[i]) < p.width / 2 + clearance) return false;
    for (const auto& f : d_.fences)
        for (size_t i = 1; i < f.points.size(); ++i)
            if (SegmentDistance({x, z}, f.points[i - 1], f.points[i]) < clearance) return false;
    return true;
}

// Scattered models keep off the buildings, water, paths and fences, out of the way of
// everything the game places on open ground, and `apart` from one another.
void LevelOutdoorReader::Spread(const Scatter& s, const std::function<void(const LevelSource&, const std::string&)>& error) {
    std::vector<glm::vec2> placed;
    for (const auto& i : d_.instances) placed.push_back({i.position.x, i.position.z});
    std::vector<glm::vec2> keepClear;
    for (const auto& o : d_.objects)
        if (o.parent.empty() && o.room.empty()) keepClear.push_back({o.position.x, o.position.z});
    ScatterRandom rng(s.seed);
    int made = 0;
    const int tries = s.count * 40;
    for (int t = 0; t < tries && made < s.count; ++t) {
        const float x = rng.Between(s.rect.x0, s.rect.x1), z = rng.Between(s.rect.z0, s.rect.z1);
        const float yaw = rng.Between(0.0f, 360.0f), scale = rng.Between(s.minScale, s.maxScale);
        if (!FreeGround(x, z, 1.0f)) continue;
        const glm::vec2 p(x, z);
        if (std::any_of(placed.begin(), placed.end(), [&](glm::vec2 q) { return glm::length(q - p) < s.apart; })) continue;
        if (std::any_of(keepClear.begin(), keepClear.end(), [&](glm::vec2 q) { return glm::length(q - p) < 1.8f; })) continue;
        if (d_.instances.size() >= kMaxInstances) {
            error(s.source, "more than " + std::to_string(kMaxInstances) + " models on the ground");
            return;
        }
        LevelInstance m;
        m.model = s.model;
        m.position = {x, d_.terrain->HeightAt(x, z), z};
        m.yaw = yaw;
        m.scale = scale;
        m.solid = s.solid * scale;
        m.source = s.source;
        d_.instances.push_back(m);
        placed.push_back(p);
        ++made;
    }
}

void LevelOutdoorReader::Finish(const std::function<void(const LevelSource&, const std::string&)>& error) {
    if (d_.terrain) {
        const LevelTerrain& t = *d_.terrain;
        const LevelSource at{t.file, t.line};
        if (t.columns < 2 || t.rows < 2) {
            error(at, "the terrain needs heights: at least 2 rows of at least 2 (heights lines after the terrain line, "
                      "or image FILE)");
            d_.terrain.reset();
            return;
        }
        if (d_.boundary.empty())
            error(at, "a level with terrain needs a boundary line: the ground the player cannot leave");
        for (const glm::vec2& c : d_.boundary)
            if (!t.Covers(c.x, c.y)) error(d_.boundarySource, "boundary corner " + Spot(c.x, c.y) + " lies off the terrain");
        // Open ground is floor 0 of the floor service: it must stay below floor 1.
        if (d_.floors) {
            const float top = *std::max_element(t.heights.begin(), t.heights.end());
            if (top >= d_.floors->x)
                error(at, "the ground rises to " + Number(top) + ", not below floor 1's height " + Number(d_.floors->x) +
                              " (floors line): open ground is floor 0, so keep it lower");
        }
        // The ground may not come up through a building's floor.
        for (const auto& r : d_.rooms) {
            const LevelStorey* s = d_.FindStorey(r.storey);
            if (!s || !r.hasFloor) continue;
            const glm::vec2 range = t.RangeOver(r.rect.x0, r.rect.z0, r.rect.x1, r.rect.z1);
            if (range.y > s->base - 0.02f && range.x < s->base + s->height)
                error(r.source, "the ground rises to " + Number(range.y) + " under room '" + r.name + "', through its floor at " +
                                    Number(s->base) + ": lower the ground there or raise the storey");
        }
        for (const auto& s : scatters_) Spread(s, error);
    }
    for (const auto& o : d_.objects) {
        if (!o.parent.empty() || !o.room.empty()) continue;
        if (!MustBeReachable(o) || d_.InsideBoundary(o.position.x, o.position.z)) continue;
        error(o.source, "'" + o.name + "' at " + Spot(o.position.x, o.position.z) + " lies outside the boundary");
    }
    // An object on open ground belongs to the area it stands in.
    if (!d_.areas.empty())
        for (auto& o : d_.objects)
            if (o.parent.empty() && o.room.empty())
                if (const LevelArea* a = d_.AreaAt(o.position.x, o.position.z)) o.room = a->name;
}

}  // namespace ocels
