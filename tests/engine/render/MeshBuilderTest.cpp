#include "engine/render/MeshBuilder.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ocels {
namespace {

// Every triangle's front (clockwise corners, left-handed) agrees with its vertex
// normals, and every normal points away from the shape's centre.
void ExpectOutwardFacing(const Mesh& m, const std::string& what) {
    ASSERT_TRUE(m.IsValid()) << what;
    ASSERT_GT(m.triangleCount(), 0u) << what;
    const glm::vec3 centre = m.bounds().center;
    for (size_t i = 0; i < m.indices.size(); i += 3) {
        const uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
        const glm::vec3 face = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
        const glm::vec3 n = m.normals[a] + m.normals[b] + m.normals[c];
        ASSERT_GT(glm::dot(face, n), 0.0f) << what << " triangle " << i / 3;
        const glm::vec3 mid = (m.positions[a] + m.positions[b] + m.positions[c]) / 3.0f;
        ASSERT_GE(glm::dot(face, mid - centre), -1e-5f) << what << " triangle " << i / 3 << " faces inwards";
    }
    for (const auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f) << what;
    ASSERT_EQ(m.uvs.size(), m.positions.size()) << what;
}

TEST(MeshBuilderTest, SolidShapesFaceOutwardWithUnitNormalsAndTheirSize) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<Mesh>()> build;
        glm::vec3 size;
    };
    const Case cases[] = {
        {"box", [] { return MeshBuilder::Box({2, 3, 4}); }, {2, 3, 4}},
        {"sphere", [] { return MeshBuilder::Sphere(0.5f, 16, 8); }, {1, 1, 1}},
        {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2.0f, 12); }, {1, 2, 1}},
        {"capsule", [] { return MeshBuilder::Capsule(0.35f, 1.8f, 12, 4); }, {0.7f, 1.8f, 0.7f}},
        {"squat capsule", [] { return MeshBuilder::Capsule(0.5f, 0.4f, 8, 3); }, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        auto m = c.build();
        ExpectOutwardFacing(*m, c.name);
        const glm::vec3 got = m->bounds().extents * 2.0f;
        EXPECT_NEAR(got.x, c.size.x, 1e-3f) << c.name;
        EXPECT_NEAR(got.y, c.size.y, 1e-3f) << c.name;
        EXPECT_NEAR(got.z, c.size.z, 1e-3f) << c.name;
        EXPECT_NEAR(glm::length(m->bounds().center), 0.0f, 1e-4f) << c.name;
    }
}

TEST(MeshBuilderTest, FlatShapesFaceTheirStatedSide) {
    auto plane = MeshBuilder::Plane(4, 2, 3);
    EXPECT_EQ(plane->vertexCount(), 16u);
    EXPECT_EQ(plane->triangleCount(), 18u);
    auto quad = MeshBuilder::Quad(2, 1);
    struct Case {
        const Mesh* mesh;
        glm::vec3 front;
    };
    for (const auto& [mesh, front] : {Case{plane.get(), {0, 1, 0}}, Case{quad.get(), {0, 0, -1}}}) {
        ASSERT_TRUE(mesh->IsValid());
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto& p = mesh->positions;
            glm::vec3 face = glm::cross(p[mesh->indices[i + 1]] - p[mesh->indices[i]],
                                        p[mesh->indices[i + 2]] - p[mesh->indices[i]]);
            EXPECT_GT(glm::dot(face, front), 0.0f);
        }
    }
}

TEST(MeshBuilderTest, MergeMovesPartsAndKeepsMirroredPartsOutward) {
    auto box = MeshBuilder::Box();
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {10, 0, 0});
    const glm::mat4 mirrored = glm::scale(glm::mat4(1.0f), {-1, 1, 1});
    auto merged = MeshBuilder::Merge({{box, moved}, {box, glm::mat4(1.0f)}});
    EXPECT_EQ(merged->vertexCount(), 2 * box->vertexCount());
    EXPECT_TRUE(merged->IsValid());
    EXPECT_FLOAT_EQ(merged->bounds().max().x, 10.5f);
    EXPECT_FLOAT_EQ(merged->bounds().min().x, -0.5f);

    auto flipped = MeshBuilder::Merge({{box, mirrored}});
    ExpectOutwardFacing(*flipped, "mirrored box");

    // A part with colours next to one without keeps the arrays aligned.
    Mesh tinted = *box;
    tinted.colors.assign(tinted.vertexCount(), glm::vec4(1, 0, 0, 1));
    Mesh m;
    m.Append(*box);
    m.Append(tinted);
    EXPECT_TRUE(m.IsValid());
    EXPECT_EQ(m.colors.size(), m.vertexCount());
    EXPECT_EQ(m.colors.front(), glm::vec4(1.0f));
    EXPECT_EQ(m.colors.back(), glm::vec4(1, 0, 0, 1));
}

TEST(MeshBuilderTest, RecalculatedNormalsMatchTheBuiltOnes) {
    auto sphere = MeshBuilder::Sphere(1.0f, 24, 16);
    auto built = sphere->normals;
    const uint64_t rev = sphere->revision;
    sphere->RecalculateNormals();
    EXPECT_GT(sphere->revision, rev);
    // Smooth normals of a sphere point along the position (seams aside).
    for (size_t i = 0; i < built.size(); ++i)
        if (std::abs(sphere->positions[i].y) < 0.99f) {
            ASSERT_GT(glm::dot(sphere->normals[i], built[i]), 0.95f) << i;
        }
}

}  // namespace
}  // namespace ocels
