/*
 * Turns the outdoor part of a parsed level into scene objects and collision pieces. Build makes
 * one Outdoors and calls Run, which starts with the terrain because paths and fences take their
 * heights from it. Paths and water append to shared meshes, one per material, which are shown
 * last, when nothing more will be added. Fences, water, boundary and solid models also hand box
 * pieces to the LevelGeometry passed in, which is not built here. What is drawn here hangs under
 * one root object, and its triangles are summed for the caller.
 */
#include "engine/level/LevelOutdoors.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelGeometry.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/InstanceBatches.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRegistry.h"
#include "engine/render/SkyDome.h"
#include "engine/render/TerrainMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {

// At the ground's own height the two surfaces would compete in the depth test and flicker.
constexpr float kPathLift = 0.04f;     // a path lies this far over the ground it follows
constexpr float kFencePiece = 2.0f;    // fences are built of pieces at most this long
constexpr float kBoundaryRise = 8.0f;  // the boundary's walls reach this far over the ground

// Degrees about the up axis, counted from +z towards +x: 0 leaves a piece's long z side along z,
// 90 lays it along x. Callers therefore take the angle as atan2(dx, dz), with x first.
glm::quat groundYaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// Lives for one Build call and holds references to the caller's data. Run is meant to be called
// once, since the meshes and the triangle count add up and are not reset.
class Outdoors {
public:
    Outdoors(const LevelData& d, LevelGeometry& geo, Scene& scene,
             const std::map<std::string, std::shared_ptr<Material>>& materials, LevelOutdoors::Layers layers)
        : d_(d), geo_(geo), scene_(scene), materials_(materials), layers_(layers) {}

    size_t Run() {
        root_ = &scene_.CreateObject("Outdoors " + d_.name);
        // Path and Fence read the terrain without testing it, so this test must stay round them.
        // Water and Boundary test for themselves and also work on a level without terrain.
        if (d_.terrain) {
            Terrain(*d_.terrain);
            for (const auto& p : d_.paths) Path(p);
            for (const auto& f : d_.fences) Fence(f);
        }
        for (const auto& w : d_.waters) Water(w);
        Boundary();
        Instances();
        if (d_.sky) {
            GameObject& sky = scene_.CreateObject("Night sky", &root_->transform);
            sky.AddComponent<SkyDome>(d_.sky->stars, d_.sky->seed, d_.sky->moon);
        }
        for (auto& [material, mesh] : flat_) Show("Ground " + material, mesh, material);
        return triangles_;
    }

private:
    std::shared_ptr<Material> MaterialOf(const std::string& name) const {
        auto it = materials_.find(name);
        return it != materials_.end() ? it->second : nullptr;
    }

    // Counts the triangles as they stand now, so a mesh must be complete before it comes here.
    void Show(const std::string& name, const std::shared_ptr<Mesh>& mesh, const std::string& material) {
        GameObject& g = scene_.CreateObject(name, &root_->transform);
        mesh->MarkChanged();
        g.AddComponent<MeshFilter>(mesh);
        g.AddComponent<MeshRenderer>(MaterialOf(material));
        triangles_ += mesh->triangleCount();
    }

    // The first request for a material finds an empty pointer and makes the mesh; later ones get
    // the same mesh. A path and a water surface of one material thus end up in a single object.
    Mesh& Flat(const std::string& material) {
        auto& m = flat_[material];
        if (!m) {
            m = std::make_shared<Mesh>();
            m->name = "Ground " + material;
        }
        return *m;
    }

    void Terrain(const LevelTerrain& t) {
        std::vector<glm::vec3> vertices;
        std::vector<uint32_t> indices;
        t.Triangles(vertices, indices);
        geo_.AddGround(vertices, indices);
        GameObject& collider = scene_.CreateObject("Terrain collider", &root_->transform);
        collider.layer = layers_.ground;
        // The indices can be moved away because the geometry has had them and the chunks below are
        // cut from vertices, columns and rows. The vertices are still needed there, so they are
        // not moved.
        collider.AddComponent<MeshCollider>(vertices, std::move(indices)).SetStatic(true);
        int n = 0;
        for (auto& chunk : TerrainMesh::Chunks(vertices, t.columns, t.rows)) Show("Terrain " + std::to_string(++n), chunk, t.material);
    }

    // A strip over the ground: sampled along and across, so it follows every fold.
    void Path(const LevelPath& p) {
        const LevelTerrain& t = *d_.terrain;
        Mesh& m = Flat(p.material);
        for (size_t i = 1; i < p.points.size(); ++i) {
            const glm::vec2 a = p.points[i - 1], b = p.points[i];
            const glm::vec2 along = glm::normalize(b - a), across(-along.y, along.x);
            // Each stretch runs half a width past its ends, so corners close.
            const glm::vec2 from = a - along * (i == 1 ? 0.0f : p.width / 2), to = b;
            // Rows at most 0.75 apart: a stretch of 3 gets 4 steps, so 5 rows of 3 points and 16
            // triangles. A very short stretch still gets one step, which also keeps the division
            // below from being by zero.
            const int steps = std::max(1, int(std::ceil(glm::length(to - from) / 0.75f)));
            const auto base = uint32_t(m.positions.size());
            for (int s = 0; s <= steps; ++s) {
                const glm::vec2 c = from + (to - from) * (float(s) / float(steps));
                for (int k = -1; k <= 1; ++k) {
                    const glm::vec2 q = c + across * (float(k) * p.width / 2);
                    m.positions.push_back({q.x, t.HeightAt(q.x, q.y) + kPathLift, q.y});
                    m.normals.push_back({0, 1, 0});
                    // World x and z serve as texture coordinates, so the pattern runs on from one
                    // stretch to the next.
                    m.uvs.push_back(q);
                }
            }
            for (int s = 0; s < steps; ++s)
                for (int k = 0; k < 2; ++k) {
                    // Rows hold three points, so v + 1 is the neighbour across, v + 3 the next one
                    // along and v + 4 the one diagonally opposite. Adding base keeps the indices
                    // right when the mesh already holds other paths or water.
                    const uint32_t v = base + uint32_t(s * 3 + k);
                    // Facing up whichever way the stretch runs: wound by the cross product.
                    const glm::vec3 e1 = m.positions[v + 3] - m.positions[v], e2 = m.positions[v + 1] - m.positions[v];
                    if (glm::cross(e1, e2).y > 0) m.indices.insert(m.indices.end(), {v, v + 3, v + 1, v + 1, v + 3, v + 4});
                    else m.indices.insert(m.indices.end(), {v, v + 1, v + 3, v + 1, v + 4, v + 3});
                }
        }
    }

    // Pieces standing on the ground: each from under the lower end to its height over the
    // ground at its middle.
    void Fence(const LevelFence& f) {
        const LevelTerrain& t = *d_.terrain;
        for (size_t i = 1; i < f.points.size(); ++i) {
            const glm::vec2 a = f.points[i - 1], b = f.points[i];
            const float length = glm::length(b - a);
            // A side of 5 gives ceil(2.5) = 3 pieces of about 1.67, short enough to step with the
            // slope.
            const int pieces = std::max(1, int(std::ceil(length / kFencePiece)));
            const float yaw = glm::degrees(std::atan2(b.x - a.x, b.y - a.y));
            for (int k = 0; k < pieces; ++k) {
                const glm::vec2 p0 = a + (b - a) * (float(k) / float(pieces));
                const glm::vec2 p1 = a + (b - a) * (float(k + 1) / float(pieces));
                const glm::vec2 mid = (p0 + p1) * 0.5f;
                const float low = std::min({t.HeightAt(p0.x, p0.y), t.HeightAt(p1.x, p1.y), t.HeightAt(mid.x, mid.y)}) - 0.3f;
                const float top = t.HeightAt(mid.x, mid.y) + f.height;
                LevelGeometry::Piece piece;
                piece.center = {mid.x, (low + top) / 2, mid.y};
                // The added thickness lets a piece overhang by half of it at both ends, which
                // closes the joints and corners.
                piece.size = {f.thickness, top - low, length / float(pieces) + f.thickness};
                piece.rotation = groundYaw(yaw);
                piece.materials = LevelGeometry::All(f.material);
                piece.layer = layers_.wall;
                piece.nav = NavRole::Blocker;
                geo_.Add(piece);
            }
        }
    }

    void Water(const LevelWater& w) {
        Mesh& m = Flat(w.material);
        const auto base = uint32_t(m.positions.size());
        for (const glm::vec2& q : {glm::vec2(w.rect.x0, w.rect.z0), glm::vec2(w.rect.x1, w.rect.z0),
                                   glm::vec2(w.rect.x1, w.rect.z1), glm::vec2(w.rect.x0, w.rect.z1)}) {
            m.positions.push_back({q.x, w.level, q.y});
            m.normals.push_back({0, 1, 0});
            m.uvs.push_back(q);
        }
        // Wound to face up: going from the first corner to the opposite one and then to the second
        // gives a cross product whose y is depth times width, above zero.
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
        // What blocks: from under the deepest ground to over a wader's head, on a layer of
        // its own so sight and shots pass over it.
        float low = w.level - 1.0f;
        // With the surface at 0 and the deepest ground at -3, the blocker runs from -3.5 to 1.9.
        // Without terrain it starts 1 below the surface.
        if (d_.terrain) low = std::min(low, d_.terrain->RangeOver(w.rect.x0, w.rect.z0, w.rect.x1, w.rect.z1).x - 0.5f);
        LevelGeometry::Piece piece;
        const float top = w.level + 1.9f;
        piece.center = {(w.rect.x0 + w.rect.x1) / 2, (low + top) / 2, (w.rect.z0 + w.rect.z1) / 2};
        piece.size = {w.rect.Width(), top - low, w.rect.Depth()};
        piece.layer = layers_.water;
        piece.nav = NavRole::Blocker;
        geo_.Add(piece);
    }

    // Invisible walls along every edge of the boundary.
    void Boundary() {
        const auto& pts = d_.boundary;
        if (pts.size() < 3) return;
        for (size_t i = 0; i < pts.size(); ++i) {
            // The modulo joins the last point back to the first, so the ring closes without the
            // first point being repeated.
            const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
            const float length = glm::length(b - a);
            // A point given twice in a row has no direction and needs no wall.
            if (length < 0.01f) continue;
            // Without terrain the ground counts as 0, and the walls run from -2 to 8.
            glm::vec2 range(0.0f);
            if (d_.terrain) range = d_.terrain->RangeOver(a.x, a.y, b.x, b.y);
            const float low = range.x - 2.0f, top = range.y + kBoundaryRise;
            const glm::vec2 mid = (a + b) * 0.5f;
            LevelGeometry::Piece piece;
            piece.center = {mid.x, (low + top) / 2, mid.y};
            piece.size = {0.4f, top - low, length + 0.4f};
            piece.rotation = groundYaw(glm::degrees(std::atan2(b.x - a.x, b.y - a.y)));
            piece.layer = layers_.wall;
            piece.nav = NavRole::Blocker;
            geo_.Add(piece);
        }
    }

    // Models by chunk; their trunks and stones as solid boxes.
    void Instances() {
        std::map<std::string, std::vector<glm::mat4>> byModel;
        for (const auto& i : d_.instances) {
            // Read from right to left: scale, then turn, then move. In another order the position
            // itself would be turned or scaled.
            byModel[i.model].push_back(glm::translate(glm::mat4(1.0f), i.position) *
                                       glm::mat4_cast(groundYaw(i.yaw)) * glm::scale(glm::mat4(1.0f), glm::vec3(i.scale)));
            if (i.solid <= 0.0f) continue;
            std::shared_ptr<Mesh> model = ModelRegistry::Get(i.model);
            // A name that the registry does not know still blocks, with a height of 2; a known
            // model blocks to at least 1.
            const float height = model ? std::max(1.0f, model->bounds().max().y * i.scale) : 2.0f;
            LevelGeometry::Piece piece;
            // With height 2 the centre lies 0.8 up and the box is 2.4 tall, so it spans -0.4 to 2
            // and leaves no gap on a slope. `solid` is half the width, and the box is not turned
            // with the model.
            piece.center = i.position + glm::vec3(0, height / 2 - 0.2f, 0);
            piece.size = {i.solid * 2, height + 0.4f, i.solid * 2};
            piece.layer = layers_.wall;
            piece.nav = NavRole::Blocker;
            geo_.Add(piece);
        }
        if (byModel.empty()) return;
        // The models bring their own colours; a white material keeps them.
        auto white = std::make_shared<Material>("Standard");
        for (const auto& [name, placements] : byModel) {
            std::shared_ptr<Mesh> model = ModelRegistry::Get(name);
            // Placements are grouped by name, so an unknown model is reported once, however often
            // it stands in the level.
            if (!model) {
                Log::Warn(d_.file + ": unknown model '" + name + "'");
                continue;
            }
            InstanceBatches::Place(scene_, root_->transform, name, *model, placements, white);
            triangles_ += model->triangleCount() * placements.size();
        }
    }

    const LevelData& d_;
    LevelGeometry& geo_;
    Scene& scene_;
    const std::map<std::string, std::shared_ptr<Material>>& materials_;
    LevelOutdoors::Layers layers_;
    GameObject* root_ = nullptr;
    std::map<std::string, std::shared_ptr<Mesh>> flat_;
    size_t triangles_ = 0;
};

}  // namespace

size_t LevelOutdoors::Build(const LevelData& d, LevelGeometry& geo, Scene& scene,
                            const std::map<std::string, std::shared_ptr<Material>>& materials, Layers layers) {
    // Paths and fences are not asked about, because without terrain they are not built. An empty
    // outdoors returns before the root object is made.
    if (!d.terrain && d.waters.empty() && d.boundary.empty() && d.instances.empty() && !d.sky) return 0;
    return Outdoors(d, geo, scene, materials, layers).Run();
}

}  // namespace ocels
