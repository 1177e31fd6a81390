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

// Of the hard steps between neighbouring pixels (a channel changing by more than 8) in the
// picture's open middle, clear of the HUD's corners and of the crosshair, the share that
// falls on the lines of a 16 x 16 grid counted from the top-left. A picture of 16-pixel
// blocks has its steps there and nowhere else; a sharp picture has one in 16 there.
double StepsOnTheGrid(const Picture& p) {
    long onGrid = 0, steps = 0;
    auto step = [](const unsigned char* a, const unsigned char* b) {
        for (int c = 0; c < 3; ++c)
            if (std::abs(a[c] - b[c]) > 8) return true;
        return false;
    };
    for (int y = p.h / 3; y < p.h * 7 / 8; ++y)
        for (int x = p.w / 8; x < p.w * 3 / 4; ++x) {
            if (std::abs(x - p.w / 2) < 24 && std::abs(y - p.h / 2) < 24) continue;
            if (step(p.at(x - 1, y), p.at(x, y))) {
                ++steps;
                onGrid += x % 16 == 0;
            }
            if (step(p.at(x, y - 1), p.at(x, y))) {
                ++steps;
                onGrid += y % 16 == 0;
            }
        }
    return steps ? double(onGrid) / double(steps) : 0.0;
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
    EXPECT_GT(StepsOnTheGrid(pixel), 0.95) << "the pixel picture";
    EXPECT_LT(StepsOnTheGrid(standard), 0.3) << "the standard picture";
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
