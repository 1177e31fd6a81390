#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace ocels {

namespace {

uint32_t AddVertex(Mesh& m, const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    return static_cast<uint32_t>(m.positions.size() - 1);
}

// Adds a triangle facing the way its vertex normals point; drops slivers at the poles.
void AddTriangle(Mesh& m, uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(face, face) < 1e-14f) return;
    if (glm::dot(face, m.normals[a] + m.normals[b] + m.normals[c]) < 0.0f) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// One flat rectangle facing `n`, with `v` as its up direction seen from the front.
void AddFace(Mesh& m, const glm::vec3& c, const glm::vec3& n, const glm::vec3& v, float halfU, float halfV) {
    const glm::vec3 u = glm::cross(n, v);  // right, seen from the front (left-handed world)
    uint32_t bl = AddVertex(m, c - u * halfU - v * halfV, n, {0, 0});
    uint32_t tl = AddVertex(m, c - u * halfU + v * halfV, n, {0, 1});
    uint32_t tr = AddVertex(m, c + u * halfU + v * halfV, n, {1, 1});
    uint32_t br = AddVertex(m, c + u * halfU - v * halfV, n, {1, 0});
    m.indices.insert(m.indices.end(), {bl, tl, tr, bl, tr, br});
}

// Joins consecutive rows of a grid of `columns` vertices each, starting at `first`.
void StitchRows(Mesh& m, uint32_t first, int rows, int columns) {
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            uint32_t a = first + static_cast<uint32_t>(r * columns + c);
            uint32_t b = a + 1;
            uint32_t d = a + static_cast<uint32_t>(columns);
            uint32_t e = d + 1;
            AddTriangle(m, a, d, e);
            AddTriangle(m, a, e, b);
        }
}

std::shared_ptr<Mesh> Named(const char* name) {
    auto m = std::make_shared<Mesh>();
    m->name = name;
    return m;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(const glm::vec3& size) {
    auto m = Named("Box");
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
    AddFace(*m, X * h.x, X, Y, h.z, h.y);
    AddFace(*m, -X * h.x, -X, Y, h.z, h.y);
    AddFace(*m, Z * h.z, Z, Y, h.x, h.y);
    AddFace(*m, -Z * h.z, -Z, Y, h.x, h.y);
    AddFace(*m, Y * h.y, Y, Z, h.x, h.z);
    AddFace(*m, -Y * h.y, -Y, -Z, h.x, h.z);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Plane(float width, float depth, int subdivisions) {
    auto m = Named("Plane");
    const int s = std::max(1, subdivisions);
    for (int j = 0; j <= s; ++j)
        for (int i = 0; i <= s; ++i) {
            float fu = static_cast<float>(i) / s, fv = static_cast<float>(j) / s;
            AddVertex(*m, {(fu - 0.5f) * width, 0.0f, (fv - 0.5f) * depth}, {0, 1, 0}, {fu, fv});
        }
    StitchRows(*m, 0, s + 1, s + 1);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Quad(float width, float height) {
    auto m = Named("Quad");
    AddFace(*m, glm::vec3(0.0f), {0, 0, -1}, {0, 1, 0}, width * 0.5f, height * 0.5f);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Sphere(float radius, int segments, int rings) {
    auto m = Named("Sphere");
    const int seg = std::max(3, segments), rg = std::max(2, rings);
    for (int r = 0; r <= rg; ++r) {
        const float theta = glm::pi<float>() * r / rg;
        for (int s = 0; s <= seg; ++s) {
            const float phi = glm::two_pi<float>() * s / seg;
            glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            AddVertex(*m, n * radius, n, {static_cast<float>(s) / seg, 1.0f - static_cast<float>(r) / rg});
        }
    }
    StitchRows(*m, 0, rg + 1, seg + 1);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments) {
    auto m = Named("Cylinder");
    const int seg = std::max(3, segments);
    const float h = height * 0.5f;
    // The side: two rows, with a seam column so the uvs wrap.
    for (int row = 0; row < 2; ++row)
        for (int s = 0; s <= seg; ++s) {
            const float phi = glm::two_pi<float>() * s / seg;
            glm::vec3 n(std::cos(phi), 0.0f, std::sin(phi));
            AddVertex(*m, n * radius + glm::vec3(0, row ? h : -h, 0), n, {static_cast<float>(s) / seg, float(row)});
        }
    StitchRows(*m, 0, 2, seg + 1);
    // The caps: a fan around a centre vertex, each with its own flat normal.
    for (float sign : {1.0f, -1.0f}) {
        const glm::vec3 n(0, sign, 0);
        uint32_t centre = AddVertex(*m, n * h, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(m->positions.size());
        for (int s = 0; s <= seg; ++s) {
            const float phi = glm::two_pi<float>() * s / seg;
            glm::vec2 d(std::cos(phi), std::sin(phi));
            AddVertex(*m, {d.x * radius, sign * h, d.y * radius}, n, d * 0.5f + 0.5f);
        }
        for (int s = 0; s < seg; ++s) AddTriangle(*m, centre, first + s, first + s + 1);
    }
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Capsule(float radius, float height, int segments, int capRings) {
    auto m = Named("Capsule");
    const int seg = std::max(3, segments), cr = std::max(1, capRings);
    const float body = std::max(0.0f, height * 0.5f - radius);  // half the straight part
    const float total = 2.0f * (body + radius);
    // Rows from the top pole to the bottom one; the two equator rows bound the straight part.
    int rows = 0;
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r <= cr; ++r, ++rows) {
            const float theta = glm::half_pi<float>() * (half + static_cast<float>(r) / cr);
            const float lift = half ? -body : body;
            for (int s = 0; s <= seg; ++s) {
                const float phi = glm::two_pi<float>() * s / seg;
                glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
                glm::vec3 p = n * radius + glm::vec3(0, lift, 0);
                AddVertex(*m, p, n, {static_cast<float>(s) / seg, total > 0 ? p.y / total + 0.5f : 0.5f});
            }
        }
    StitchRows(*m, 0, rows, seg + 1);
    return m;
}

std::shared_ptr<Mesh> MeshBuilder::Merge(const std::vector<Part>& parts) {
    auto m = Named("Merged");
    for (const auto& part : parts)
        if (part.mesh) m->Append(*part.mesh, part.transform);
    return m;
}

}  // namespace ocels
