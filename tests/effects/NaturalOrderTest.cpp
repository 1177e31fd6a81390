#include "effects/NaturalOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace ocels {
namespace {

TEST(NaturalOrderTest, LightmapNamesSortByTheirNumbers) {
    std::vector<std::string> names{"Lightmap-0", "Lightmap-10", "Lightmap-2"};
    std::sort(names.begin(), names.end(), [](auto& a, auto& b) { return NaturalOrder::Less(a, b); });
    EXPECT_EQ(names, (std::vector<std::string>{"Lightmap-0", "Lightmap-2", "Lightmap-10"}));
}

TEST(NaturalOrderTest, PairsCompareAsAPersonReadsThem) {
    struct Case {
        const char* a;
        const char* b;
        int expected;  // sign of Compare(a, b)
    };
    const Case cases[] = {
        {"Lightmap-2", "Lightmap-10", -1},   // digit runs by value, not by their first digit
        {"Lightmap-10_comp_light", "Lightmap-9_comp_light", 1},
        {"a2b", "a10a", -1},                 // the first differing piece decides
        {"a10a", "a10b", -1},                // text pieces as text
        {"B1", "a1", -1},                    // ...by character code, capitals first
        {"Lightmap", "Lightmap-0", -1},      // a name that runs out of pieces first
        {"x9", "x09", -1},                   // same value: the shorter name first
        {"x09", "x9", 1},
        {"x7", "x7", 0},
        {"", "a", -1},
        {"a1", "1a", 1},                     // a digit run against text: as text
        // Longer than any integer: still compared by value.
        {"n99999999999999999999", "n100000000000000000000", -1},
        {"n000000000000000000000001", "n2", -1},
    };
    for (const Case& c : cases) {
        const int got = NaturalOrder::Compare(c.a, c.b);
        EXPECT_EQ((got > 0) - (got < 0), c.expected) << c.a << " vs " << c.b;
        const int back = NaturalOrder::Compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.expected) << c.b << " vs " << c.a << " (reversed)";
    }
}

TEST(NaturalOrderTest, EqualValuesOfTheSameLengthStillHaveAnOrder) {
    // "a01b2" and "a1b02" agree piece by piece and in length; a sort must still see one
    // before the other, whichever came first.
    EXPECT_NE(NaturalOrder::Compare("a01b2", "a1b02"), 0);
    EXPECT_EQ(NaturalOrder::Less("a01b2", "a1b02"), !NaturalOrder::Less("a1b02", "a01b2"));
}

}  // namespace
}  // namespace ocels
