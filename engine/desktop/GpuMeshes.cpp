#include "engine/desktop/GpuMeshes.h"

#include <GL/glew.h>

#include <vector>

namespace ocels {

GpuMeshes::~GpuMeshes() {
    for (auto& [key, e] : entries_) Free(e.gpu);
}

void GpuMeshes::Free(GpuMesh& g) {
    if (g.ibo) glDeleteBuffers(1, &g.ibo);
    if (g.vbo) glDeleteBuffers(1, &g.vbo);
    if (g.vao) glDeleteVertexArrays(1, &g.vao);
    g = GpuMesh{};
}

void GpuMeshes::Upload(const Mesh& m, GpuMesh& g) {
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
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
                 GL_STATIC_DRAW);
    glBindVertexArray(0);
    g.indexCount = int(m.indices.size());
    g.bounds = m.bounds();
}

const GpuMesh* GpuMeshes::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh || mesh->indices.empty() || !mesh->IsValid()) return nullptr;
    auto& e = entries_[mesh.get()];
    // Same address, different mesh: the old one died and the allocator reused its place.
    bool stale = e.source.lock() != mesh;
    if (stale || e.revision != mesh->revision || !e.gpu.vao) {
        e.source = mesh;
        e.revision = mesh->revision;
        Upload(*mesh, e.gpu);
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
