// The prop models: whole meshes with their own colours, standing on the ground.
#include "engine/render/PropModels.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

TEST(PropModelsTest, EveryModelIsAValidColouredMeshStandingOnTheGround) {
    std::vector<std::string> names = PropModels::Names();
    ASSERT_GE(names.size(), 30u);
    for (const auto& name : names) {
        SCOPED_TRACE(name);
        std::shared_ptr<Mesh> m = PropModels::Get(name);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->IsValid());
        EXPECT_GT(m->triangleCount(), 12u);
        EXPECT_EQ(m->colors.size(), m->positions.size());
        Mesh::Bounds b = m->bounds();
        EXPECT_NEAR(b.min().y, 0.0f, name == "Portrait" ? 0.06f : 0.02f) << "stands on y = 0";
        EXPECT_LT(b.max().y, 3.0f);
        EXPECT_EQ(PropModels::Get(name), m) << "built once and shared";
    }
    EXPECT_EQ(PropModels::Get("NoSuchProp"), nullptr);
    EXPECT_FALSE(PropModels::Has("NoSuchProp"));
}

}  // namespace
}  // namespace ocels
