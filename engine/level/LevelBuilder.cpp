#include "engine/level/LevelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/level/LevelCells.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelGeometry.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelMaterials.h"
#include "engine/level/LevelObjectInfo.h"
#include "engine/level/RoomShells.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/CharacterModel.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "engine/render/VisibilityCells.h"

#include <glm/gtc/matrix_transform.hpp>

#include <chrono>
#include <cmath>
#include <set>
#include <sstream>

namespace ocels {

namespace {

constexpr float kStepFill = 0.2f;  // height of the solid blocks that fill under a ramp

glm::quat yawRotation(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

std::string shortNumber(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

float sideYaw(WallSide s) {
    switch (s) {
        case WallSide::North: return 0.0f;
        case WallSide::East: return 90.0f;
        case WallSide::South: return 180.0f;
        case WallSide::West: return 270.0f;
    }
    return 0.0f;
}

// A box turned by a yaw: quarter turns become a plain box with x and z swapped, so that
// most level pieces share one collider object per layer.
void orient(LevelGeometry::Piece& p, float yaw) {
    float q = std::fmod(std::fmod(yaw, 360.0f) + 360.0f, 360.0f);
    auto near = [&](float a) { return std::fabs(q - a) < 1e-3f; };
    if (near(0) || near(180) || near(360)) return;
    if (near(90) || near(270)) {
        std::swap(p.size.x, p.size.z);
        return;
    }
    p.rotation = yawRotation(yaw);
}

class LevelBuild {
public:
    LevelBuild(const LevelData& d, Scene& scene, LevelBuildReport& report) : d_(d), scene_(scene), rep_(report) {
        ground_ = std::max(0, Layers::NameToLayer("Ground"));
        wall_ = std::max(0, Layers::NameToLayer("Wall"));
        for (const auto& m : LevelMaterials::BuiltIn()) materials_[m.name] = LevelMaterials::Make(m);
        for (const auto& m : d.materials) materials_[m.name] = LevelMaterials::Make(m);
    }

    void Run() {
        RoomShells::Build(d_, {ground_, wall_, Layers::Default}, geo_);
        for (const auto& w : d_.walls) FreeWall(w);
        for (const auto& b : d_.boxes) Box(b);
        for (const auto& s : d_.stairs) Stairs(s);

        GameObject& root = scene_.CreateObject("Level " + d_.name);
        geo_.Finish(scene_, root.transform, materials_);
        Cells(root.transform);
        rep_.colliders = geo_.colliderCount();
        rep_.triangles = geo_.triangleCount();
        Navigation();
        Doorways();
        Objects();
    }

private:
    // The rooms as visibility cells; the level's own meshes (at the origin, never moving)
    // may be drawn room by room.
    void Cells(const Transform& root) {
        auto& cells = scene_.System<VisibilityCells>();
        LevelCells::Build(d_, cells);
        cells.worldMeshes.clear();
        for (const Transform* child : root.children())
            if (auto* f = child->gameObject().GetComponent<MeshFilter>(); f && f->mesh) cells.worldMeshes.push_back(f->mesh);
        cells.MarkChanged();
    }

    void FreeWall(const LevelWall& w) {
        LevelGeometry::Piece p;
        const glm::vec2 dir = w.b - w.a;
        const glm::vec2 mid = (w.a + w.b) * 0.5f;
        p.center = {mid.x, w.base + w.height / 2, mid.y};
        p.size = {w.thickness, w.height, glm::length(dir)};
        orient(p, glm::degrees(std::atan2(dir.x, dir.y)));
        p.materials = LevelGeometry::All(w.material);
        p.layer = wall_;
        geo_.Add(p);
    }

    void Box(const LevelBox& b) {
        LevelGeometry::Piece p;
        p.center = (b.min + b.max) * 0.5f;
        p.size = b.max - b.min;
        orient(p, b.yaw);
        p.materials = LevelGeometry::All(b.material);
        p.layer = b.layer.value_or(Layers::Default);
        p.collide = b.collide;
        p.nav = !b.collide     ? NavRole::None
                : b.ceiling    ? NavRole::Underside
                : b.walkable   ? NavRole::Solid
                               : NavRole::Blocker;
        geo_.Add(p);
    }

    // A flight is walked as a ramp (one turned box from the bottom edge to the top edge),
    // so a capsule glides up it; blocks under the ramp keep anyone from walking beneath.
    // Stairs show their steps; a plain ramp shows the ramp itself.
    void Stairs(const LevelStairs& s) {
        const bool alongZ = s.rises == WallSide::North || s.rises == WallSide::South;
        const float run = alongZ ? s.rect.Depth() : s.rect.Width();
        const float width = alongZ ? s.rect.Width() : s.rect.Depth();
        const float cx = (s.rect.x0 + s.rect.x1) / 2, cz = (s.rect.z0 + s.rect.z1) / 2;
        glm::vec3 bottom(cx, s.base, s.rect.z0);  // centre of the bottom edge
        switch (s.rises) {
            case WallSide::North: bottom = {cx, s.base, s.rect.z0}; break;
            case WallSide::South: bottom = {cx, s.base, s.rect.z1}; break;
            case WallSide::East: bottom = {s.rect.x0, s.base, cz}; break;
            case WallSide::West: bottom = {s.rect.x1, s.base, cz}; break;
        }
        const glm::quat yaw = yawRotation(sideYaw(s.rises));
        const glm::vec3 forward = yaw * glm::vec3(0, 0, 1), up(0, 1, 0);
        const bool steps = s.steps > 0;

        const float slope = std::atan2(s.rise, run);
        const float thickness = 0.2f;
        LevelGeometry::Piece ramp;
        ramp.rotation = yaw * glm::angleAxis(-slope, glm::vec3(1, 0, 0));
        ramp.size = {width, thickness, std::hypot(run, s.rise) + 0.04f};
        const glm::vec3 normal = ramp.rotation * up;
        ramp.center = bottom + forward * (run / 2) + up * (s.rise / 2) - normal * (thickness / 2);
        if (!steps) ramp.materials = LevelGeometry::All(s.material);
        ramp.layer = ground_;
        geo_.Add(ramp);

        const int n = steps ? s.steps : std::max(1, static_cast<int>(std::ceil(s.rise / kStepFill)));
        auto segment = [&](int i, float top) {
            LevelGeometry::Piece p;
            const float t0 = run * i / n, t1 = run * (i + 1) / n;
            p.center = bottom + forward * ((t0 + t1) / 2) + up * (top / 2);
            p.size = alongZ ? glm::vec3(width, top, t1 - t0) : glm::vec3(t1 - t0, top, width);
            return p;
        };
        for (int i = 1; i < n; ++i) {
            LevelGeometry::Piece fill = segment(i, s.rise * i / n - 0.01f);
            if (!steps) fill.materials = LevelGeometry::All(s.material);
            fill.layer = ground_;
            geo_.Add(fill);
        }
        if (steps)
            for (int i = 0; i < n; ++i) {
                LevelGeometry::Piece step = segment(i, s.rise * (i + 1) / n);
                step.materials = LevelGeometry::All(s.material);
                step.collide = false;
                step.nav = NavRole::None;
                geo_.Add(step);
            }
    }

    void Navigation() {
        if (geo_.empty()) return;
        const auto& ns = d_.navmesh;
        const glm::vec3 size = geo_.boundsMax() - geo_.boundsMin();
        const double cells = std::ceil(size.x / ns.cellSize) * std::ceil(size.z / ns.cellSize);
        if (cells > LevelBuilder::kMaxNavCells || size.y / ns.cellHeight > 8000.0f) {
            rep_.errors.push_back({d_.file, 0,
                                   "the level is too large for a navigation mesh (" + std::to_string(int(size.x)) +
                                       " x " + std::to_string(int(size.z)) + " x " + std::to_string(int(size.y)) +
                                       " m); no navigation mesh was built"});
            return;
        }
        NavMesh& nav = scene_.System<NavMesh>();
        nav.Build(geo_.navSource(), ns);
        rep_.navmesh = nav.lastBuild();
        if (!rep_.navmesh.ok) rep_.errors.push_back({d_.file, 0, "no walkable ground came out of the level geometry"});
    }

    // Every door opening gets a marker where a door can be hung, facing across the wall.
    void Doorways() {
        for (const auto& r : d_.rooms) {
            const LevelStorey* s = d_.FindStorey(r.storey);
            for (const auto& dw : r.doorways) {
                if (!dw.door) continue;
                LevelObject o;
                o.kind = "Doorway";
                o.name = dw.name;
                o.room = r.name;
                o.source = dw.source;
                const bool alongX = dw.side == WallSide::North || dw.side == WallSide::South;
                const float line = dw.side == WallSide::North ? r.rect.z1
                                   : dw.side == WallSide::South ? r.rect.z0
                                   : dw.side == WallSide::East  ? r.rect.x1
                                                                : r.rect.x0;
                o.position = alongX ? glm::vec3(r.rect.x0 + dw.offset, s->base, line)
                                    : glm::vec3(line, s->base, r.rect.z0 + dw.offset);
                o.yaw = alongX ? 0.0f : 90.0f;
                o.properties["width"] = shortNumber(dw.width);
                o.properties["height"] = shortNumber(dw.height);
                o.properties["to"] = RoomBeyond(r, dw);
                if (!dw.hang.empty()) o.properties["hang"] = dw.hang;
                Place(o);
            }
        }
    }

    // The room a doorway leads into from `r`, or "outside".
    std::string RoomBeyond(const LevelRoom& r, const LevelDoorway& dw) const {
        const float step = 0.3f;
        const float cx = dw.side == WallSide::East ? r.rect.x1 + step
                         : dw.side == WallSide::West ? r.rect.x0 - step
                                                     : r.rect.x0 + dw.offset;
        const float cz = dw.side == WallSide::North ? r.rect.z1 + step
                         : dw.side == WallSide::South ? r.rect.z0 - step
                                                      : r.rect.z0 + dw.offset;
        for (const auto& other : d_.rooms)
            if (other.storey == r.storey && &other != &r && cx > other.rect.x0 && cx < other.rect.x1 &&
                cz > other.rect.z0 && cz < other.rect.z1)
                return other.name;
        return "outside";
    }

    void Objects() {
        std::set<std::string> groups(d_.groups.begin(), d_.groups.end());
        for (const auto& o : d_.objects) {
            if (groups.erase(o.group)) {
                LevelObject g;
                g.kind = "Group";
                g.name = o.group;
                g.source = o.source;
                Place(g);
            }
            Place(o);
        }
    }

    void Place(const LevelObject& o) {
        Transform* parent = nullptr;
        if (!o.parent.empty())
            if (auto it = byName_.find(o.parent); it != byName_.end()) parent = &it->second->transform;
        GameObject& g = scene_.CreateObject(o.name, parent);
        g.SetTag(o.tag);
        g.layer = o.layer;
        g.transform.localPosition = o.position;
        g.transform.localRotation = yawRotation(o.yaw);
        if (!o.group.empty())
            if (auto it = byName_.find(o.group); it != byName_.end()) g.transform.SetParent(&it->second->transform, true);
        if (!o.shape.empty()) Shape(g, o);
        Looks(g, o);
        g.AddComponent<LevelObjectInfo>(o);
        if (const auto* builder = LevelKinds::Find(o.kind)) (*builder)(g, o);
        if (!o.active) g.SetActive(false);
        byName_[o.name] = &g;
        ++rep_.objects;
    }

    // A stand-in look and collider standing on the object's position.
    void Shape(GameObject& g, const LevelObject& o) {
        const glm::vec3 s = o.size;
        const float radius = s.x / 2;
        const float lift = o.shape == "sphere" ? radius : s.y / 2;
        std::string key = o.shape + " " + std::to_string(s.x) + " " + std::to_string(s.y) + " " + std::to_string(s.z);
        auto& mesh = shapes_[key];
        if (!mesh) {
            std::shared_ptr<Mesh> m = o.shape == "sphere"     ? MeshBuilder::Sphere(radius)
                                      : o.shape == "cylinder" ? MeshBuilder::Cylinder(radius, s.y)
                                      : o.shape == "capsule"  ? MeshBuilder::Capsule(radius, s.y)
                                                              : MeshBuilder::Box(s);
            mesh = MeshBuilder::Merge({{m, glm::translate(glm::mat4(1.0f), glm::vec3(0, lift, 0))}});
            mesh->name = o.shape;
        }
        g.AddComponent<MeshFilter>(mesh);
        auto mat = materials_.find(o.material.empty() ? "plaster" : o.material);
        g.AddComponent<MeshRenderer>(mat != materials_.end() ? mat->second : nullptr);
        if (o.collider.empty()) return;
        const glm::vec3 center(0, lift, 0);
        Collider* c = nullptr;
        if (o.shape == "sphere") c = &g.AddComponent<SphereCollider>(radius, center);
        else if (o.shape == "capsule") c = &g.AddComponent<CapsuleCollider>(radius, s.y, center);
        else c = &g.AddComponent<BoxCollider>(s, center);
        if (o.collider == "trigger") c->SetTrigger(true);
    }

    // `model=NAME` draws a prop model fitted into the stand-in's size (the collider stays
    // the stand-in's); `figure=KIND` draws an articulated figure in place of the shape.
    void Looks(GameObject& g, const LevelObject& o) {
        const std::string& model = o.Property("model");
        if (!model.empty()) {
            auto& mesh = shapes_["model " + model + " " + std::to_string(o.size.x) + " " + std::to_string(o.size.y) +
                                 " " + std::to_string(o.size.z)];
            if (!mesh) {
                std::shared_ptr<Mesh> source = ModelRegistry::Get(model);
                if (!source) {
                    Log::Warn(o.source.file + ":" + std::to_string(o.source.line) + ": unknown model '" + model + "'");
                } else {
                    Mesh::Bounds b = source->bounds();
                    glm::vec3 fit = o.shape.empty() ? glm::vec3(1.0f) : o.size / glm::max(b.extents * 2.0f, glm::vec3(1e-3f));
                    mesh = MeshBuilder::Merge({{source, glm::scale(glm::mat4(1.0f), fit)}});
                    mesh->name = model;
                }
            }
            if (mesh) {
                if (auto* f = g.GetComponent<MeshFilter>()) f->mesh = mesh;
                else g.AddComponent<MeshFilter>(mesh);
                // The model brings its own colours; a white material keeps them (and the
                // game may still tint it, as the potions do).
                if (!modelMaterial_) modelMaterial_ = std::make_shared<Material>("Standard");
                if (auto* r = g.GetComponent<MeshRenderer>()) r->SetSharedMaterial(modelMaterial_);
                else g.AddComponent<MeshRenderer>(modelMaterial_);
            }
        }
        const std::string& figure = o.Property("figure");
        if (!figure.empty()) g.AddComponent<CharacterModel>(figure);
    }

    const LevelData& d_;
    Scene& scene_;
    LevelBuildReport& rep_;
    LevelGeometry geo_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, std::shared_ptr<Mesh>> shapes_;
    std::shared_ptr<Material> modelMaterial_;
    std::map<std::string, GameObject*> byName_;
    int ground_ = 0, wall_ = 0;
};

}  // namespace

const LevelBuildReport& LevelBuilder::Build(std::shared_ptr<const LevelData> data, Scene& scene) {
    const auto start = std::chrono::steady_clock::now();
    LoadedLevel& loaded = scene.System<LoadedLevel>();
    loaded.data = data;
    loaded.report = {};
    LevelBuildReport& rep = loaded.report;
    if (!data || !data->ok()) {
        if (data) rep.errors = data->errors;
        return rep;
    }
    LevelBuild(*data, scene, rep).Run();
    rep.ok = rep.errors.empty();
    rep.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return rep;
}

}  // namespace ocels
