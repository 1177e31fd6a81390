#include "engine/render/TextureRegistry.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

class TextureRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { TextureRegistry::Clear(); }
    void TearDown() override { TextureRegistry::Clear(); }
};

TEST_F(TextureRegistryTest, RuntimePixelsReplaceAPictureAndBumpItsRevision) {
    TextureRegistry::Register("rizuziFaceWithDetails", 512, 512);
    const Texture* face = TextureRegistry::Find("rizuziFaceWithDetails");
    ASSERT_NE(face, nullptr);
    EXPECT_TRUE(face->rgba.empty());  // the renderer makes this one

    // The player's photo: 2 x 1 pixels arrive at run time.
    ASSERT_TRUE(TextureRegistry::SetPixels("ocels_custom_mask", 2, 1, std::vector<uint8_t>(8, 255)));
    const Texture* mask = TextureRegistry::Find("ocels_custom_mask");
    ASSERT_NE(mask, nullptr);
    const uint64_t rev = mask->revision;
    ASSERT_TRUE(TextureRegistry::SetPixels("ocels_custom_mask", 1, 1, std::vector<uint8_t>(4, 0)));
    EXPECT_GT(mask->revision, rev);
    EXPECT_EQ(mask->width, 1);

    // Pixels that do not fill the size are refused and change nothing.
    EXPECT_FALSE(TextureRegistry::SetPixels("ocels_custom_mask", 4, 4, std::vector<uint8_t>(8, 0)));
    EXPECT_EQ(mask->width, 1);
    EXPECT_FALSE(TextureRegistry::SetPixels("broken", 0, 1, {}));
    EXPECT_FALSE(TextureRegistry::Has("broken"));

    // Registering a name again keeps counting its revisions.
    const uint64_t before = TextureRegistry::Find("rizuziFaceWithDetails")->revision;
    TextureRegistry::Register("rizuziFaceWithDetails", 256, 256, FilterMode::Point);
    EXPECT_GT(TextureRegistry::Find("rizuziFaceWithDetails")->revision, before);
    EXPECT_EQ(TextureRegistry::Find("rizuziFaceWithDetails")->filterMode, FilterMode::Point);
    EXPECT_TRUE(TextureRegistry::Remove("rizuziFaceWithDetails"));
    EXPECT_EQ(TextureRegistry::Names(), std::vector<std::string>{"ocels_custom_mask"});
}

}  // namespace
}  // namespace ocels
