// Checks a screenshot the real program wrote (the CI run of `ocels` under Xvfb points
// OCELS_CHECK_SCREENSHOT at it): a picture that is neither blank nor a single colour.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <cmath>
#include <map>
#include <string>
#include <vector>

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

namespace {

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* at(int x, int y) const { return rgb.data() + (size_t(y) * w + x) * 3; }
};

Picture Load(const char* path) {
    Picture p;
    int n = 0;
    unsigned char* px = stbi_load(path, &p.w, &p.h, &n, 3);
    if (!px) return p;
    p.rgb.assign(px, px + size_t(p.w) * p.h * 3);
    stbi_image_free(px);
    return p;
}

// The share of the 16 x 16 blocks (counted from the top-left) in the picture's open middle
// (clear of the HUD's corners and of the crosshair's block) whose pixels are all one colour,
// give or take 4 in a channel (the screen's dithering).
double UniformBlockShare(const Picture& p) {
    constexpr int kTolerance = 4;
    int uniform = 0, blocks = 0;
    for (int by = p.h / 3 / 16; by < p.h * 7 / 8 / 16; ++by)
        for (int bx = p.w / 8 / 16; bx < p.w * 3 / 4 / 16; ++bx) {
            if (std::abs(bx * 16 + 8 - p.w / 2) < 24 && std::abs(by * 16 + 8 - p.h / 2) < 24) continue;
            const unsigned char* first = p.at(bx * 16, by * 16);
            bool same = true;
            for (int y = 0; y < 16 && same; ++y)
                for (int x = 0; x < 16 && same; ++x) {
                    const unsigned char* q = p.at(bx * 16 + x, by * 16 + y);
                    for (int c = 0; c < 3; ++c) same = same && std::abs(q[c] - first[c]) <= kTolerance;
                }
            uniform += same;
            ++blocks;
        }
    return blocks ? double(uniform) / blocks : 0.0;
}

double MeanBrightness(const Picture& p) {
    double sum = 0;
    for (size_t i = 0; i < p.rgb.size(); i += 3) sum += 0.299 * p.rgb[i] + 0.587 * p.rgb[i + 1] + 0.114 * p.rgb[i + 2];
    return p.rgb.empty() ? 0.0 : sum / double(p.rgb.size() / 3);
}

// OCELS_CHECK_PIXEL=pixel.png,standard.png: the pixel mode's picture of a 1280 x 720 window
// is made of 16 x 16 blocks (80 across), the standard one is not.
TEST(GameScreenshotTest, PixelModeDrawsSixteenPixelBlocks) {
    const char* paths = std::getenv("OCELS_CHECK_PIXEL");
    if (!paths || !*paths) GTEST_SKIP() << "set OCELS_CHECK_PIXEL to the pixel and the standard screenshot";
    const std::string both = paths;
    const auto comma = both.find(',');
    ASSERT_NE(comma, std::string::npos);
    const Picture pixel = Load(both.substr(0, comma).c_str()), standard = Load(both.substr(comma + 1).c_str());
    ASSERT_EQ(pixel.w, 1280);
    ASSERT_EQ(pixel.h, 720);
    ASSERT_EQ(standard.w, 1280);
    EXPECT_GT(UniformBlockShare(pixel), 0.99) << "the pixel picture";
    // The dark house leaves many plain blocks in a sharp picture too, but far from all.
    EXPECT_LT(UniformBlockShare(standard), 0.8) << "the standard picture";
    // And not merely a black screen of blocks.
    EXPECT_GT(MeanBrightness(pixel), 4.0);
}

// OCELS_CHECK_DARKER=dark.png,lit.png: the first picture, taken while the lights are out,
// is much darker than the second, taken at the same place with them on.
TEST(GameScreenshotTest, BlackoutDarkensThePicture) {
    const char* paths = std::getenv("OCELS_CHECK_DARKER");
    if (!paths || !*paths) GTEST_SKIP() << "set OCELS_CHECK_DARKER to the dark and the lit screenshot";
    const std::string both = paths;
    const auto comma = both.find(',');
    ASSERT_NE(comma, std::string::npos);
    const Picture dark = Load(both.substr(0, comma).c_str()), lit = Load(both.substr(comma + 1).c_str());
    ASSERT_FALSE(dark.rgb.empty());
    ASSERT_FALSE(lit.rgb.empty());
    EXPECT_GT(MeanBrightness(lit), 8.0) << "the lit picture shows the room";
    EXPECT_LT(MeanBrightness(dark), 0.6 * MeanBrightness(lit));
}

}  // namespace
