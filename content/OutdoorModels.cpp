/*
 * Builds outdoor models from ModelKit primitives and from two raw shapes made here, Cone and
 * Stone, which the builders place with Add. Models whose lowest point is not simply known from
 * their parts can go through OnGround, which shifts the finished mesh as a whole. Register passes
 * the builder functions to the registry and makes no mesh itself. Randomness comes from fixed
 * seeds, so a model has the same shape on each run.
 */
#include "content/OutdoorModels.h"

#include "content/ModelPalette.h"

#include "engine/render/ModelKit.h"
#include "engine/render/ModelRegistry.h"

#include <cmath>

namespace ocels {

namespace {

using V = glm::vec3;
using namespace palette;

const V kBark{0.24f, 0.17f, 0.11f};
const V kDeadBark{0.33f, 0.29f, 0.25f};
const V kNeedles{0.08f, 0.2f, 0.1f};
const V kNeedlesDark{0.05f, 0.15f, 0.08f};
const V kStone{0.42f, 0.42f, 0.4f};
const V kMoss{0.22f, 0.3f, 0.16f};
const V kLeaves{0.16f, 0.26f, 0.1f};
const V kBirchBark{0.78f, 0.76f, 0.7f};
const V kStraw{0.66f, 0.55f, 0.3f};

// A cone standing on y = 0 with its tip at `height`, the sides only (the base is never seen).
Mesh Cone(float radius, float height, int segments) {
    Mesh m;
    // The upward part of a side normal. The side falls by height over a run of radius, so its
    // normal leans up by radius / height: 1.7 / 3.2 gives about 0.53. The height must not be zero.
    const float slope = radius / height;
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * 3.14159265f * float(i) / float(segments);
        const float a1 = 2.0f * 3.14159265f * float(i + 1) / float(segments);
        const float am = (a0 + a1) / 2;
        // Index of this segment's first vertex, read before the three are added. Segments share no
        // vertices, because the tip needs a different normal for each side; 7 segments give 21
        // vertices.
        const auto base = uint32_t(m.positions.size());
        m.positions.push_back({radius * std::sin(a0), 0, radius * std::cos(a0)});
        m.positions.push_back({0, height, 0});
        m.positions.push_back({radius * std::sin(a1), 0, radius * std::cos(a1)});
        // Same order as the positions above: first base corner, tip, second base corner. The tip
        // uses the angle halfway between the corners.
        for (float a : {a0, am, a1}) m.normals.push_back(glm::normalize(V(std::sin(a), slope, std::cos(a))));
        // The cone has no texture layout, but the uv list must stay as long as the position list.
        for (int k = 0; k < 3; ++k) m.uvs.push_back({0, 0});
        // Clockwise seen from outside, as every mesh of ours.
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1});
    }
    return m;
}

// A stone: a squashed ball whose rings are pushed in and out a little.
Mesh Stone(float radius, uint32_t seed) {
    // A copy of the sphere, so the mesh returned by MeshBuilder is not changed.
    Mesh m = *MeshBuilder::Sphere(radius, 7, 5);
    // The seed alone decides the shape. The unsigned arithmetic wraps at 32 bits by definition, so
    // the sequence is repeatable.
    uint32_t s = seed * 2654435761u + 1;
    for (auto& p : m.positions) {
        s = s * 1664525u + 1013904223u;
        // The upper 24 bits become a fraction from 0 to just under 1, which gives a factor between
        // 0.85 and about 1.15. The shift drops the low bits, which vary least in this kind of
        // generator.
        const float jitter = 0.85f + 0.3f * float(s >> 8) / float(1u << 24);
        p *= jitter;
        // Flattening comes on top of the jitter: a stone of radius 0.5 rises at most about 0.5 *
        // 1.15 * 0.6 = 0.345 above its centre.
        p.y = p.y * 0.6f;
    }
    // The sphere's own normals no longer fit once the vertices have moved.
    m.RecalculateNormals();
    return m;
}

// Moves a model up or down so that its lowest point is on y = 0 (stones are lumpy).
std::shared_ptr<Mesh> OnGround(std::shared_ptr<Mesh> m) {
    // Taken once, before the points move. With a lowest point of -0.1 each vertex rises by 0.1; x
    // and z stay as they are.
    const float low = m->bounds().min().y;
    for (auto& p : m->positions) p.y -= low;
    // The positions were written directly, so the mesh has to be told about it.
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Pine() {
    ModelKit k;
    k.Rod({0, 1.0f, 0}, 0.16f, 2.0f, kBark, V(0.0f), 6);
    // Each tier starts below the tip of the one under it, with tips at 4.4, 5.5 and 6.7. The
    // overlap hides the open bases and the top of the trunk.
    k.Add(Cone(1.7f, 3.2f, 7), {0, 1.2f, 0}, kNeedlesDark);
    k.Add(Cone(1.35f, 2.8f, 7), {0, 2.7f, 0}, kNeedles);
    k.Add(Cone(0.95f, 2.4f, 7), {0, 4.3f, 0}, kNeedles * 1.1f);
    return OnGround(k.Build("Pine"));
}

std::shared_ptr<Mesh> DeadTree() {
    ModelKit k;
    k.Add(Cone(0.28f, 6.5f, 6), {0, 0, 0}, kDeadBark);
    // Bare branches, reaching up and out.
    const float branches[][3] = {{2.2f, 40, 0}, {3.0f, -45, 120}, {3.8f, 38, 230}, {4.5f, -35, 310}, {1.6f, 50, 180}};
    for (const auto& b : branches) {
        // A row holds the height on the trunk, the tilt in degrees and the compass angle in
        // degrees.
        const float yaw = glm::radians(b[2]);
        // Higher branches are shorter: about 1.34 at height 2.2 and 1.06 at height 4.5.
        const float length = 1.6f - b[0] * 0.12f;
        const V dir(std::sin(yaw), 0.0f, std::cos(yaw));
        k.Rod(V(0, b[0], 0) + dir * (length * 0.4f) + V(0, length * 0.3f, 0), 0.05f, length, kDeadBark * 0.9f,
              V(b[1] * std::cos(yaw), 0, -b[1] * std::sin(yaw)), 5);
    }
    return OnGround(k.Build("DeadTree"));
}

std::shared_ptr<Mesh> Birch() {
    ModelKit k;
    k.Rod({0, 2.2f, 0}, 0.12f, 4.4f, kBirchBark, V(0.0f), 6);
    // The dark rings are 0.005 wider than the trunk so that they show over its bark.
    for (float y : {0.8f, 1.7f, 2.9f, 3.6f}) k.Rod({0, y, 0}, 0.125f, 0.08f, kBlack, V(0.0f), 6);
    k.Ball({0, 4.6f, 0}, 1.3f, kLeaves, {1.0f, 1.2f, 1.0f}, 7);
    k.Ball({0.5f, 4.0f, 0.3f}, 0.9f, kLeaves * 1.15f, V(1.0f), 6);
    return OnGround(k.Build("Birch"));
}

std::shared_ptr<Mesh> Rock() {
    ModelKit k;
    k.Add(Stone(0.5f, 3), {0, 0.2f, 0}, kStone);
    return OnGround(k.Build("Rock"));
}

std::shared_ptr<Mesh> Boulder() {
    ModelKit k;
    k.Add(Stone(1.2f, 7), {0, 0.45f, 0}, kStone * 0.9f);
    k.Add(Stone(0.7f, 11), {0.7f, 0.25f, 0.4f}, kStone);
    // The moss is a stone flattened a second time: 0.9 * 0.6 * 0.25 gives a half-height of about
    // 0.135 before jitter.
    k.Add(Stone(0.9f, 5), {-0.2f, 0.95f, 0}, kMoss, {0.95f, 0.25f, 0.95f});
    return OnGround(k.Build("Boulder"));
}

std::shared_ptr<Mesh> Bush() {
    ModelKit k;
    k.Ball({0, 0.45f, 0}, 0.6f, kLeaves, {1.2f, 0.8f, 1.1f}, 6);
    // This smaller ball reaches lowest, 0.35 - 0.4 = -0.05, so OnGround lifts the whole bush by
    // about that much.
    k.Ball({0.45f, 0.35f, 0.2f}, 0.4f, kLeaves * 0.85f, V(1.0f), 6);
    return OnGround(k.Build("Bush"));
}

std::shared_ptr<Mesh> Stump() {
    ModelKit k;
    k.Rod({0, 0.25f, 0}, 0.32f, 0.5f, kBark, V(0.0f), 7);
    // The cut face lies on top of the trunk at 0.5 and is 0.04 narrower, which leaves a rim of
    // bark.
    k.Rod({0, 0.505f, 0}, 0.28f, 0.01f, kPaleWood, V(0.0f), 7);
    return k.Build("Stump");
}

std::shared_ptr<Mesh> FallenLog() {
    ModelKit k;
    // Turned 90 degrees about x, the trunk lies along z from -2 to 2 with its axis one radius
    // above the ground.
    k.Rod({0, 0.3f, 0}, 0.3f, 4.0f, kBark, {90, 0, 0}, 7);
    k.Rod({0.25f, 0.45f, 0.8f}, 0.05f, 0.8f, kBark, {60, 0, -30}, 5);
    return k.Build("FallenLog");
}

std::shared_ptr<Mesh> Gravestone() {
    ModelKit k;
    k.Box({0, 0.45f, 0}, {0.55f, 0.9f, 0.14f}, kStone * 1.1f);
    // A flat disc makes the rounded top: its radius is half the slab's width, its thickness equals
    // the slab's, and its centre is on the slab's upper edge.
    k.Rod({0, 0.9f, 0}, 0.275f, 0.14f, kStone * 1.1f, {90, 0, 0}, 8);
    k.Box({0, 0.05f, 0.25f}, {0.6f, 0.1f, 0.9f}, kMoss);
    return k.Build("Gravestone");
}

std::shared_ptr<Mesh> Cross() {
    ModelKit k;
    k.Box({0, 0.6f, 0}, {0.1f, 1.2f, 0.08f}, kDarkWood);
    k.Box({0, 0.9f, 0}, {0.6f, 0.1f, 0.08f}, kDarkWood);
    return k.Build("Cross");
}

std::shared_ptr<Mesh> Scarecrow() {
    ModelKit k;
    k.Box({0, 1.0f, 0}, {0.1f, 2.0f, 0.1f}, kDarkWood);
    k.Box({0, 1.5f, 0}, {1.5f, 0.08f, 0.08f}, kDarkWood);
    k.Box({0, 1.35f, 0}, {0.55f, 0.7f, 0.3f}, {0.3f, 0.22f, 0.16f});
    k.Ball({0, 1.95f, 0}, 0.2f, kStraw, V(1.0f), 7);
    // The hat starts at 2.05, below the top of the head at 2.15, so the head sits inside it.
    k.Add(Cone(0.35f, 0.35f, 7), {0, 2.05f, 0}, {0.12f, 0.1f, 0.08f});
    return k.Build("Scarecrow");
}

}  // namespace

void OutdoorModels::Register() {
    ModelRegistry::Register("Pine", Pine);
    ModelRegistry::Register("DeadTree", DeadTree);
    ModelRegistry::Register("Birch", Birch);
    ModelRegistry::Register("Rock", Rock);
    ModelRegistry::Register("Boulder", Boulder);
    ModelRegistry::Register("Bush", Bush);
    ModelRegistry::Register("Stump", Stump);
    ModelRegistry::Register("FallenLog", FallenLog);
    ModelRegistry::Register("Gravestone", Gravestone);
    ModelRegistry::Register("Cross", Cross);
    ModelRegistry::Register("Scarecrow", Scarecrow);
}

}  // namespace ocels
