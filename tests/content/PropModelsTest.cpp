// The prop and outdoor models: whole meshes with their own colours, standing on the ground.
#include "content/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelRegistry.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

TEST(PropModelsTest, EveryModelIsAValidColouredMeshStandingOnTheGround) {
    RegisterContent();
    std::vector<std::string> names = ModelRegistry::Names();
    ASSERT_GE(names.size(), 30u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<Mesh> m = ModelRegistry::Get(name);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->IsValid());
        EXPECT_GT(m->triangleCount(), 12u);
        EXPECT_EQ(m->colors.size(), m->positions.size());
        Mesh::Bounds b = m->bounds();
        EXPECT_NEAR(b.min().y, 0.0f, name == "Portrait" ? 0.06f : 0.02f) << "stands on y = 0";
        // Props fit in a room; the trees of open ground stand taller.
        const bool tree = name == "Pine" || name == "DeadTree" || name == "Birch";
        EXPECT_LT(b.max().y, tree ? 10.0f : 3.0f);
        EXPECT_EQ(ModelRegistry::Get(name), m) << "built once and shared";
    }
    EXPECT_EQ(ModelRegistry::Get("NoSuchProp"), nullptr);
    EXPECT_FALSE(ModelRegistry::Has("NoSuchProp"));
}

}  // namespace
}  // namespace ocels
