#include "engine/level/LevelObjectReader.h"

#include "engine/level/LevelChecks.h"
#include "engine/level/LevelLine.h"

namespace ocels {

namespace {

using LevelChecks::Number;

constexpr float kEdgeSlack = 0.05f;  // how far a placed thing may sit outside its room

bool inside(const LevelRect& r, float x, float z) {
    return x >= r.x0 - kEdgeSlack && x <= r.x1 + kEdgeSlack && z >= r.z0 - kEdgeSlack && z <= r.z1 + kEdgeSlack;
}

glm::vec3 sizeValue(const std::string& v) {
    const std::string problem = "size must be three positive numbers like 0.4,0.3,0.4, not " + LevelLine::Quote(v);
    glm::vec3 s;
    std::string_view rest = v;
    for (int i = 0; i < 3; ++i) {
        size_t comma = rest.find(',');
        auto n = LevelLine::ToNumber(rest.substr(0, comma));
        if (!n || *n <= 0 || *n > 100 || (i < 2 && comma == std::string_view::npos)) LevelLine::Fail(problem);
        s[i] = *n;
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (!rest.empty()) LevelLine::Fail(problem);
    return s;
}

}  // namespace

void LevelObjectReader::ApplyKey(LevelObject& o, const std::string& k, const std::string& v, bool forKind) {
    if (v.empty()) LevelLine::Fail("'" + k + "' needs a value (" + k + "=...)");
    if (k == "name") {
        if (forKind) LevelLine::Fail("a kind cannot give a name: every object needs its own");
        o.name = v;
    } else if (k == "tag") {
        o.tag = v;
    } else if (k == "layer") {
        o.layer = LevelChecks::Layer(v);
    } else if (k == "parent") {
        if (forKind) LevelLine::Fail("a kind cannot give a parent");
        o.parent = v;
    } else if (k == "group") {
        o.group = v;
    } else if (k == "active") {
        if (v != "true" && v != "false") LevelLine::Fail("active must be true or false, not " + LevelLine::Quote(v));
        o.active = v == "true";
    } else if (k == "shape") {
        if (v != "box" && v != "sphere" && v != "cylinder" && v != "capsule" && v != "none")
            LevelLine::Fail("unknown shape " + LevelLine::Quote(v) + " (box, sphere, cylinder, capsule or none)");
        o.shape = v == "none" ? "" : v;
    } else if (k == "size") {
        o.size = sizeValue(v);
    } else if (k == "mat") {
        o.material = LevelChecks::Material(d_, v);
    } else if (k == "collider") {
        if (v != "solid" && v != "trigger" && v != "none")
            LevelLine::Fail("unknown collider " + LevelLine::Quote(v) + " (solid, trigger or none)");
        o.collider = v == "none" ? "" : v;
    } else {
        o.properties[k] = v;
    }
}

// Reads `key=value`, `at X Y Z`, `rot YAW` and `inactive` items into `o`.
void LevelObjectReader::Items(LevelLine& l, LevelObject& o, bool forKind) {
    std::set<std::string> given;
    while (!l.AtEnd()) {
        std::string_view w = l.Word("an item");
        if (w == "at" && !forKind) {
            o.position.x = l.Number("x");
            o.position.y = l.Number("y");
            o.position.z = l.Number("z");
            continue;
        }
        if (w == "on" && !forKind) {
            // On open ground: X Z and a height above the terrain there (0).
            const float x = l.Number("x"), z = l.Number("z");
            const float above = !l.AtEnd() && LevelLine::ToNumber(l.Peek()) ? l.Number("the height") : 0.0f;
            if (!d_.terrain) LevelLine::Fail("'on X Z' stands an object on the ground: it needs a terrain line above it");
            if (!d_.terrain->Covers(x, z))
                LevelLine::Fail("object on " + Number(x) + " " + Number(z) + " lies off the terrain");
            o.position = {x, d_.terrain->HeightAt(x, z) + above, z};
            onGround_ = true;
            continue;
        }
        if (w == "rot" && !forKind) {
            o.yaw = l.Number("the yaw");
            continue;
        }
        if (w == "inactive") {
            o.active = false;
            continue;
        }
        size_t eq = w.find('=');
        if (eq == std::string_view::npos || eq == 0)
            LevelLine::Fail("unexpected " + LevelLine::Quote(w) + " in " + std::string(l.Keyword()) +
                 (forKind ? " (it takes key=value items and inactive)"
                          : " (it takes key=value items, at X Y Z, on X Z [H], rot YAW and inactive)"));
        std::string key(w.substr(0, eq));
        if (!given.insert(key).second) LevelLine::Fail("key '" + key + "' is given twice");
        ApplyKey(o, key, std::string(w.substr(eq + 1)), forKind);
    }
}

void LevelObjectReader::Kind(LevelLine& l, const LevelSource& source) {
    std::string kind(l.Word("the kind"));
    if (auto it = kinds_.find(kind); it != kinds_.end())
        LevelLine::Fail("kind '" + kind + "' is already declared at " + LevelChecks::Where(it->second.source, source.file));
    KindDefaults k;
    k.source = source;
    Items(l, k.object, true);
    kinds_.emplace(kind, std::move(k));
}

void LevelObjectReader::Object(LevelLine& l, const LevelSource& source, const glm::vec3& origin,
                               const LevelRoom* room) {
    std::string kind(l.Word("the kind"));
    LevelObject o;
    if (auto k = kinds_.find(kind); k != kinds_.end()) o = k->second.object;
    o.kind = kind;
    o.source = source;
    onGround_ = false;
    Items(l, o, false);
    if (onGround_ && (room || !o.parent.empty()))
        LevelLine::Fail("'on X Z' is for open ground: inside a room or under a parent use 'at X Y Z'");
    if (!o.collider.empty() && o.shape.empty()) LevelLine::Fail("collider=" + o.collider + " needs a shape (shape=box, ...)");
    if (!o.parent.empty() && !o.group.empty())
        LevelLine::Fail("an object has a parent (local coordinates) or a group (world coordinates), not both");
    if (!o.group.empty()) Group(o.group, source);
    if (!o.parent.empty()) {
        if (!names_.count(o.parent) || doorways_.count(o.parent))
            LevelLine::Fail("parent '" + o.parent + "' is not an object declared above");
    } else {
        o.position += origin;
        if (room) {
            o.room = room->name;
            if (!inside(room->rect, o.position.x, o.position.z))
                LevelLine::Fail("object at " + Number(o.position.x - origin.x) + " " + Number(o.position.z - origin.z) +
                     " lies outside room '" + room->name + "' (0.." + Number(room->rect.Width()) + " by 0.." +
                     Number(room->rect.Depth()) + ")");
        }
    }
    if (o.name.empty()) o.name = AutoName(kind);
    ClaimName(o.name, source);
    d_.objects.push_back(std::move(o));
}

void LevelObjectReader::ClaimDoorway(const std::string& name, const LevelSource& source) {
    ClaimName(name, source);
    doorways_.insert(name);
}

// A group is an object declared above, or an empty one the builder makes at the origin
// the first time a group of that name is used.
void LevelObjectReader::Group(const std::string& name, const LevelSource& source) {
    if (doorways_.count(name)) LevelLine::Fail("group '" + name + "' is a doorway");
    if (names_.count(name)) return;
    ClaimName(name, source);
    d_.groups.push_back(name);
}

std::string LevelObjectReader::AutoName(const std::string& kind) {
    int& n = autoNames_[kind];
    std::string name;
    do name = kind + "_" + std::to_string(++n);
    while (names_.count(name));
    return name;
}

void LevelObjectReader::ClaimName(const std::string& name, const LevelSource& source) {
    auto [it, fresh] = names_.emplace(name, source);
    if (!fresh)
        LevelLine::Fail("object name '" + name + "' is already used at " + LevelChecks::Where(it->second, source.file) +
             " (object names are unique)");
}

}  // namespace ocels
