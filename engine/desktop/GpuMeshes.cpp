#include "engine/desktop/GpuMeshes.h"

#include "engine/render/VisibilityCells.h"

#include <GL/glew.h>

#include <algorithm>
#include <vector>

namespace ocels {

namespace {

// The mesh's triangles grouped by the cell each one faces into: its middle, moved a few
// centimetres along its normal, lands in the room it is seen from (walls between rooms
// have a face in each, floors and ceilings lie on a room's boundary).
std::vector<uint32_t> SplitByCells(const Mesh& m, const VisibilityCells& cells, std::vector<GpuMeshPiece>& pieces) {
    const size_t triangles = m.indices.size() / 3;
    std::vector<std::pair<int, uint32_t>> order(triangles);
    for (size_t t = 0; t < triangles; ++t) {
        const glm::vec3& a = m.positions[m.indices[t * 3]];
        const glm::vec3& b = m.positions[m.indices[t * 3 + 1]];
        const glm::vec3& c = m.positions[m.indices[t * 3 + 2]];
        // The vertex normals where the mesh has them; else the winding, clockwise seen
        // from the front.
        glm::vec3 n = -glm::cross(b - a, c - a);
        if (m.normals.size() == m.positions.size())
            n = m.normals[m.indices[t * 3]] + m.normals[m.indices[t * 3 + 1]] + m.normals[m.indices[t * 3 + 2]];
        float len = glm::length(n);
        glm::vec3 front = len > 1e-9f ? n / len : glm::vec3(0.0f);
        order[t] = {cells.CellAt((a + b + c) / 3.0f + front * 0.05f), uint32_t(t)};
    }
    std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<uint32_t> indices;
    indices.reserve(m.indices.size());
    pieces.clear();
    for (size_t i = 0; i < order.size();) {
        GpuMeshPiece piece;
        piece.cell = order[i].first;
        piece.firstIndex = int(indices.size());
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (; i < order.size() && order[i].first == piece.cell; ++i)
            for (int k = 0; k < 3; ++k) {
                uint32_t v = m.indices[size_t(order[i].second) * 3 + size_t(k)];
                indices.push_back(v);
                lo = glm::min(lo, m.positions[v]);
                hi = glm::max(hi, m.positions[v]);
            }
        piece.indexCount = int(indices.size()) - piece.firstIndex;
        piece.center = (lo + hi) * 0.5f;
        piece.radius = glm::length(hi - lo) * 0.5f;
        pieces.push_back(piece);
    }
    return indices;
}

}  // namespace

GpuMeshes::~GpuMeshes() {
    for (auto& [key, e] : entries_) Free(e.gpu);
}

void GpuMeshes::Free(GpuMesh& g) {
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    g = GpuMesh{};
}

void GpuMeshes::Upload(const Mesh& m, const VisibilityCells* cells, GpuMesh& g) {
    // One interleaved buffer: position, normal, uv, colour.
    constexpr int kFloats = 3 + 3 + 2 + 4;
    std::vector<float> data(m.positions.size() * kFloats);
    g.hasColors = !m.colors.empty();
    for (size_t i = 0; i < m.positions.size(); ++i) {
        float* v = &data[i * kFloats];
        glm::vec3 n = i < m.normals.size() ? m.normals[i] : glm::vec3(0, 1, 0);
        glm::vec2 uv = i < m.uvs.size() ? m.uvs[i] : glm::vec2(0.0f);
        glm::vec4 c = i < m.colors.size() ? m.colors[i] : glm::vec4(1.0f);
        const float packed[kFloats] = {m.positions[i].x, m.positions[i].y, m.positions[i].z, n.x, n.y, n.z,
                                       uv.x, uv.y, c.x, c.y, c.z, c.w};
        std::copy(packed, packed + kFloats, v);
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
    g.pieces.clear();
    std::vector<uint32_t> split;
    if (cells && !cells->cells.empty()) split = SplitByCells(m, *cells, g.pieces);
    const std::vector<uint32_t>& indices = g.pieces.empty() ? m.indices : split;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = int(m.indices.size());
    g.bounds = m.bounds();
}

const GpuMesh* GpuMeshes::Get(const std::shared_ptr<Mesh>& mesh, const VisibilityCells* cells) {
    if (!mesh || mesh->indices.empty() || !mesh->IsValid()) return nullptr;
    auto& e = entries_[mesh.get()];
    // Same address, different mesh: the old one died and the allocator reused its place.
    bool stale = e.source.lock() != mesh;
    uint64_t cellsRevision = cells ? cells->revision() : 0;
    if (stale || e.revision != mesh->revision || !e.gpu.vao || e.cellsRevision != cellsRevision) {
        e.source = mesh;
        e.revision = mesh->revision;
        e.cellsRevision = cellsRevision;
        Upload(*mesh, cells, e.gpu);
    }
    return &e.gpu;
}

void GpuMeshes::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            Free(it->second.gpu);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace ocels
