// The level's rooms as visibility cells: openings become portals, and a view sees the
// rooms its openings show and no room behind a plain wall.
#include "engine/level/LevelCells.h"
#include "engine/level/LevelParser.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace ocels {
namespace {

// a | b | c in a row (a door, then an arch, both 2 m along the wall), d beside a behind a
// plain wall, f open along its whole east side into g; e over a with a hole in its floor.
constexpr const char* kLevel = R"(level Cells
storey 0 base 0 height 3
room a 0 0 4 4 floor wood walls plaster
  door east 2
room b 4 0 8 4 floor wood walls plaster
  arch east 2 1.4
room c 8 0 12 4 floor wood walls plaster
room d 0 4 4 8 floor wood walls plaster
room f 20 0 24 4 floor wood walls plaster open east
room g 24 0 28 4 floor wood walls plaster open west
storey 1 base 3.2 height 3
room e 0 0 4 4 floor wood walls plaster
  hole 1 1 3 3
)";

struct Built {
    LevelData data;
    Scene scene{"cells"};
    VisibilityCells cells{scene};
    Built() : data(LevelParser::ParseText(kLevel, "cells.level")) { LevelCells::Build(data, cells); }
    int Index(const std::string& name) const {
        for (size_t i = 0; i < cells.cells.size(); ++i)
            if (cells.cells[i].name == name) return int(i);
        return -1;
    }
    static glm::mat4 ViewProj(const glm::vec3& eye, const glm::vec3& towards) {
        return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 100.0f) *
               glm::lookAt(eye, eye + towards, glm::vec3(0, 1, 0));
    }
    std::vector<glm::vec4> Rects(const glm::vec3& eye, const glm::vec3& towards) const {
        std::vector<glm::vec4> seen;
        cells.See(ViewProj(eye, towards), eye, seen);
        return seen;
    }
    std::set<std::string> Seen(const glm::vec3& eye, const glm::vec3& towards) const {
        auto seen = Rects(eye, towards);
        std::set<std::string> names;
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i].x < seen[i].z) names.insert(cells.cells[i].name);
        return names;
    }
};

TEST(LevelCellsTest, EveryOpeningJoinsTheRoomsOnItsTwoSides) {
    Built b;
    ASSERT_TRUE(b.data.ok()) << b.data.ErrorText();
    ASSERT_EQ(b.cells.cells.size(), 7u);
    std::set<std::pair<std::string, std::string>> joined;
    for (const auto& p : b.cells.portals) {
        std::string x = b.cells.cells[size_t(p.a)].name, y = b.cells.cells[size_t(p.b)].name;
        joined.insert(std::minmax(x, y));
    }
    const std::set<std::pair<std::string, std::string>> expected = {
        {"a", "b"},  // door
        {"b", "c"},  // arch
        {"f", "g"},  // open side
        {"a", "e"},  // stairwell hole
    };
    EXPECT_EQ(joined, expected);
}

TEST(LevelCellsTest, AViewSeesThroughOpeningsAndNotThroughWalls) {
    Built b;
    const glm::vec3 east{1, 0, 0}, west{-1, 0, 0};
    struct Case {
        const char* what;
        glm::vec3 eye, towards;
        std::set<std::string> seen, unseen;
    } cases[] = {
        {"through the door and the arch", {1, 1.6f, 2}, east, {"a", "b", "c"}, {"d", "f", "g"}},
        {"away from every opening", {3.5f, 1.6f, 2}, west, {"a"}, {"b", "c", "d", "f", "g"}},
        {"along an open side", {21, 1.6f, 2}, east, {"f", "g"}, {"a", "b", "c", "d", "e"}},
        {"turned away from the open side", {23, 1.6f, 2}, west, {"f"}, {"g"}},
        {"up through the stairwell", {2, 1.6f, 2}, {0.05f, 1, 0}, {"a", "e"}, {"d"}},
    };
    for (const Case& c : cases) {
        auto seen = b.Seen(c.eye, c.towards);
        for (const auto& name : c.seen) EXPECT_TRUE(seen.count(name)) << c.what << ": " << name << " hidden";
        for (const auto& name : c.unseen) EXPECT_FALSE(seen.count(name)) << c.what << ": " << name << " drawn";
    }
    // Beyond the door only what the door frames: a lamp in c in line with the door and
    // the arch shows, one in c's far corner does not.
    auto rects = b.Rects({1, 1.6f, 2}, east);
    const glm::vec4& c = rects[size_t(b.Index("c"))];
    glm::mat4 vp = Built::ViewProj({1, 1.6f, 2}, east);
    glm::vec4 inLine, corner;
    ASSERT_TRUE(VisibilityCells::ScreenRect(vp, {10.9f, 1.5f, 1.9f}, {11.1f, 1.7f, 2.1f}, inLine));
    ASSERT_TRUE(VisibilityCells::ScreenRect(vp, {11.0f, 2.6f, 3.6f}, {11.3f, 2.9f, 3.9f}, corner));
    EXPECT_TRUE(VisibilityCells::Overlap(inLine, c));
    EXPECT_FALSE(VisibilityCells::Overlap(corner, c));

    // Outside every room no wall can be trusted: everything is drawn.
    EXPECT_EQ(b.Seen({50, 1.6f, 50}, west).size(), b.cells.cells.size());
}

}  // namespace
}  // namespace ocels
