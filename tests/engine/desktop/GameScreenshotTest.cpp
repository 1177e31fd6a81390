// Checks a screenshot the real program wrote (the CI run of `ocels` under Xvfb points
// OCELS_CHECK_SCREENSHOT at it): a picture that is neither blank nor a single colour.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <map>

namespace {

TEST(GameScreenshotTest, IsNeitherBlankNorUniform) {
    const char* path = std::getenv("OCELS_CHECK_SCREENSHOT");
    if (!path || !*path) GTEST_SKIP() << "set OCELS_CHECK_SCREENSHOT to a PNG the game wrote";
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path, &w, &h, &n, 3);
    ASSERT_NE(px, nullptr) << "no readable PNG at " << path;
    std::map<int, long> colours;
    long visible = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = px + i * 3;
        ++colours[p[0] << 16 | p[1] << 8 | p[2]];
        visible += p[0] * 3 + p[1] * 6 + p[2] > 10 * 16;  // brighter than near-black
    }
    stbi_image_free(px);
    long most = 0;
    for (auto& [c, count] : colours) most = std::max(most, count);
    EXPECT_GT(colours.size(), 64u) << "too few colours: a blank or flat frame";
    EXPECT_LT(most, long(w) * h * 9 / 10) << "one colour covers nearly everything";
    EXPECT_GT(visible, long(w) * h / 50) << "nearly all black";
}

}  // namespace
