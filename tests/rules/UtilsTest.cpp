// The shared routines: shuffling, cached delays, the probability test, picture files and
// the short notice.
#include "engine/platform/ImageFile.h"
#include "engine/platform/Toast.h"
#include "rules/Utils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace ocels {
namespace {

TEST(UtilsTest, ShuffleReordersWithoutLosingOrDoublingAnything) {
    std::vector<int> items(40);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    Utils::Shuffle(shuffled);
    EXPECT_NE(shuffled, items);
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, items);
    // Short lists are left alone.
    std::vector<int> none, one{7};
    Utils::Shuffle(none);
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(UtilsTest, EveryItemCanEndUpEverywhere) {
    // Fisher-Yates over the whole range: the last item is not stuck at the back.
    std::array<int, 4> landedAt{};
    for (int round = 0; round < 400; ++round) {
        std::vector<int> v{0, 1, 2, 3};
        Utils::Shuffle(v);
        ++landedAt[static_cast<size_t>(std::find(v.begin(), v.end(), 3) - v.begin())];
    }
    for (int n : landedAt) EXPECT_GT(n, 40);
}

TEST(UtilsTest, DelaysAreCachedPerDuration) {
    const Wait& a = Utils::GetDelay(0.5f);
    EXPECT_EQ(&a, &Utils::GetDelay(0.5f));
    EXPECT_NE(&a, &Utils::GetDelay(0.25f));
    EXPECT_FLOAT_EQ(a.seconds, 0.5f);
}

TEST(UtilsTest, ProbabilityIsAChanceOutOfAHundredAndOne) {
    int never = 0, always = 0;
    for (int i = 0; i < 500; ++i) {
        never += Utils::Probability(0) ? 1 : 0;
        always += Utils::Probability(101) ? 1 : 0;
    }
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 500);
}

TEST(UtilsTest, LoadPngReadsAPictureAndAnswersNothingForAMissingOne) {
    test::TempDir dir;
    const std::string path = (dir / "face.png").string();
    ImagePixels pixels{3, 2, std::vector<uint8_t>(3 * 2 * 4, 200)};
    ASSERT_TRUE(ImageFile::SavePng(path, pixels));
    auto texture = Utils::LoadPNG(path);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width, 3);
    EXPECT_EQ(texture->height, 2);
    EXPECT_EQ(texture->rgba.size(), 24u);
    EXPECT_FALSE(Utils::LoadPNG((dir / "none.png").string()));
}

TEST(UtilsTest, ShowToastReachesThePlatformsNotices) {
    Toast::ClearShown();
    Utils::ShowToast("Saved to the gallery");
    ASSERT_EQ(Toast::Shown().size(), 1u);
    EXPECT_EQ(Toast::Shown().back(), "Saved to the gallery");
}

}  // namespace
}  // namespace ocels
