#pragma once
// Triangle mesh data shared by renderers. The desktop renderer uploads it and re-uploads
// when `revision` changes; headless runs only keep the arrays.
#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace ocels {

class Mesh {
public:
    struct Bounds {
        glm::vec3 center{0.0f};
        glm::vec3 extents{0.0f};  // half sizes
        glm::vec3 min() const { return center - extents; }
        glm::vec3 max() const { return center + extents; }
    };

    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;   // one per position (may be empty until RecalculateNormals)
    std::vector<glm::vec2> uvs;       // one per position, or empty
    std::vector<glm::vec4> colors;    // one per position, or empty (optional vertex colours)
    // Triangles, clockwise seen from the front. The world is left-handed (x right, y up,
    // z forward); the camera's view matrix mirrors z, which leaves x and y on screen as
    // they are, so OpenGL sees them clockwise too (the desktop renderer's front face).
    std::vector<uint32_t> indices;

    size_t vertexCount() const { return positions.size(); }
    size_t triangleCount() const { return indices.size() / 3; }

    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    // The box around every position.
    Bounds bounds() const;
    // Adds `other` with every position and normal moved by `transform`.
    void Append(const Mesh& other, const glm::mat4& transform = glm::mat4(1.0f));
    // True when the arrays agree in size and every index points at a vertex.
    bool IsValid() const;
    // Empties every array.
    void Clear();

    // Bumped by the code that edits the arrays, so the renderer knows to upload again.
    uint64_t revision = 0;
    void MarkChanged() { ++revision; }
};

}  // namespace ocels
