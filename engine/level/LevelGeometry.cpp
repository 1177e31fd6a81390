#include "engine/level/LevelGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <cmath>

namespace ocels {

namespace {

// Each face: its outward normal, and the two in-plane axes (u, v) with cross(u, v) = normal,
// chosen so that v points up on walls.
struct FaceAxes {
    glm::vec3 n, u, v;
};
const FaceAxes kFaces[6] = {
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},   {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
};

bool isIdentity(const glm::quat& q) { return std::fabs(std::fabs(q.w) - 1.0f) < 1e-6f; }

glm::vec2 uvOf(const glm::vec3& p, const glm::vec3& u, const glm::vec3& v) {
    // World metres along the face's own axes; a floor's pattern uses x and z.
    return {glm::dot(p, u), glm::dot(p, v)};
}

}  // namespace

LevelGeometry::FaceMaterials LevelGeometry::All(const std::string& m) { return {m, m, m, m, m, m}; }

void LevelGeometry::Grow(const glm::vec3& p) {
    if (!hasBounds_) {
        min_ = max_ = p;
        hasBounds_ = true;
        return;
    }
    min_ = glm::min(min_, p);
    max_ = glm::max(max_, p);
}

void LevelGeometry::AddFace(const glm::vec3& center, const glm::vec3& half, const glm::quat& rot, Face face,
                            const std::string& material) {
    if (material.empty()) return;
    const FaceAxes& f = kFaces[face];
    // Sizes of the face along its own axes come from the box's half sizes.
    const glm::vec3 absU = glm::abs(f.u), absV = glm::abs(f.v), absN = glm::abs(f.n);
    const float hu = glm::dot(absU, half), hv = glm::dot(absV, half), hn = glm::dot(absN, half);
    const glm::vec3 n = rot * f.n, u = rot * f.u, v = rot * f.v;
    const glm::vec3 c = center + n * hn;

    auto& mesh = meshes_[material];
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->name = "Level " + material;
    }
    const auto base = static_cast<uint32_t>(mesh->positions.size());
    const glm::vec3 corners[4] = {c - u * hu - v * hv, c + u * hu - v * hv, c + u * hu + v * hv, c - u * hu + v * hv};
    for (const auto& p : corners) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uvOf(p, u, v));
        Grow(p);
    }
    // Counter-clockwise seen from outside: cross(b - a, c - a) points along n.
    mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void LevelGeometry::Add(const Piece& p) {
    const glm::vec3 half = p.size * 0.5f;
    for (int f = 0; f < 6; ++f) AddFace(p.center, half, p.rotation, static_cast<Face>(f), p.materials[f]);
    if (p.collide) boxes_.push_back({p.center, p.size, p.rotation, p.layer});
    if (p.nav == NavRole::Solid) {
        nav_.AddBox(p.center, p.size, p.rotation);
    } else if (p.nav == NavRole::Blocker) {
        // The sides, the bottom, and the top wound to face down: the mesh builder then sees a
        // solid block whose top is no floor, so a table or a bed never becomes an island of
        // its own that a monster could be sent to.
        for (Face f : {PosX, NegX, NegY, PosZ, NegZ}) NavFace(p, f, kFaces[f].n);
        NavFace(p, PosY, -kFaces[PosY].n);
    } else if (p.nav == NavRole::Underside) {
        NavFace(p, NegY, kFaces[NegY].n);
    }
    const glm::mat3 r = glm::mat3_cast(p.rotation);
    const glm::vec3 reach = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
    Grow(p.center - reach);
    Grow(p.center + reach);
    ++pieces_;
}

void LevelGeometry::NavFace(const Piece& p, Face face, const glm::vec3& facing) {
    const FaceAxes& f = kFaces[face];
    const glm::vec3 half = p.size * 0.5f;
    const float hu = glm::dot(glm::abs(f.u), half), hv = glm::dot(glm::abs(f.v), half);
    const float hn = glm::dot(glm::abs(f.n), half);
    const glm::vec3 c = p.center + p.rotation * (f.n * hn);
    const glm::vec3 u = p.rotation * f.u, v = p.rotation * f.v;
    std::vector<glm::vec3> verts = {c - u * hu - v * hv, c + u * hu - v * hv, c + u * hu + v * hv, c - u * hu + v * hv};
    // cross(u, v) is the face's outward normal; swap the winding to face the other way.
    if (glm::dot(glm::cross(f.u, f.v), facing) > 0) nav_.AddTriangles(verts, {0, 1, 2, 0, 2, 3});
    else nav_.AddTriangles(verts, {0, 2, 1, 0, 3, 2});
}

size_t LevelGeometry::triangleCount() const {
    size_t n = 0;
    for (const auto& [name, mesh] : meshes_) n += mesh->triangleCount();
    return n;
}

void LevelGeometry::Finish(Scene& scene, Transform& root,
                           const std::map<std::string, std::shared_ptr<Material>>& materials) const {
    // Unrotated boxes of one layer share one object; a turned box needs its own.
    std::map<int, GameObject*> byLayer;
    int turned = 0;
    for (const auto& b : boxes_) {
        GameObject* holder = nullptr;
        glm::vec3 center = b.center;
        if (isIdentity(b.rotation)) {
            auto& slot = byLayer[b.layer];
            if (!slot) {
                slot = &scene.CreateObject("Colliders " + Layers::LayerToName(b.layer), &root);
                slot->layer = b.layer;
            }
            holder = slot;
        } else {
            holder = &scene.CreateObject("Collider " + std::to_string(++turned), &root);
            holder->layer = b.layer;
            holder->transform.localPosition = b.center;
            holder->transform.localRotation = b.rotation;
            center = glm::vec3(0.0f);
        }
        // Walls and floors never move: keep them out of the per-step pose check.
        holder->AddComponent<BoxCollider>(b.size, center).SetStatic(true);
    }
    for (const auto& [name, mesh] : meshes_) {
        GameObject& o = scene.CreateObject("Mesh " + name, &root);
        mesh->MarkChanged();
        o.AddComponent<MeshFilter>(mesh);
        auto it = materials.find(name);
        auto& r = o.AddComponent<MeshRenderer>(it != materials.end() ? it->second : nullptr);
        (void)r;
    }
}

}  // namespace ocels
