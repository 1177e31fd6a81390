// A level file reads only what belongs to the game, and only so much of it: includes stay
// inside the levels folders, the whole level is capped, and the game's own scene names are
// not for levels to take.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace ocels {
namespace {

namespace fs = std::filesystem;

class LevelLimits : public ::testing::Test {
protected:
    std::string Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
        return path.string();
    }
    // The message of the first error, or "" when the level read cleanly.
    static std::string FirstError(const LevelData& d) { return d.errors.empty() ? "" : d.errors.front().ToString(); }
    static bool Mentions(const LevelData& d, const std::string& fragment) {
        for (const auto& e : d.errors)
            if (e.ToString().find(fragment) != std::string::npos) return true;
        return false;
    }

    test::TempDir dir{"ocels-level-limits"};
};

TEST_F(LevelLimits, IncludesResolveOnlyInsideTheLevelsFolders) {
    Write(dir / "outside.inc", "floors 1 2\n");
    Write(dir / "levels" / "parts" / "inside.inc", "floors 1 2\n");
    fs::create_symlink(dir / "outside.inc", dir / "levels" / "sneaky.inc");
    struct Case {
        std::string include;
        bool allowed;
    } cases[] = {
        {"/proc/self/environ", false},
        {"/etc/passwd", false},
        {"../outside.inc", false},
        {"parts/../../outside.inc", false},
        {"sneaky.inc", false},
        {"parts/inside.inc", true},
        {"parts/../parts/inside.inc", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.include);
        const auto file = Write(dir / "levels" / "a.level", "level A\ninclude " + c.include + "\n");
        LevelData d = LevelParser::ParseFile(file);
        EXPECT_EQ(Mentions(d, "a.level:2: cannot include"), !c.allowed) << FirstError(d);
        if (!c.allowed) {
            EXPECT_TRUE(Mentions(d, "outside the levels folder")) << FirstError(d);
        }
        // Nothing of a refused file is read, so nothing of it can show in a message.
        EXPECT_FALSE(Mentions(d, "PATH=")) << FirstError(d);
    }
}

// Depth and cycles were limited before; a wide fan of includes was not.
TEST_F(LevelLimits, TheWholeLevelIsCappedInIncludesLinesAndBytes) {
    Write(dir / "tiny.inc", "# nothing\n");
    std::string fan = "level Fan\n";
    for (int i = 0; i < 40; ++i) fan += "include wide.inc\n";
    std::string wide;
    for (int i = 0; i < 40; ++i) wide += "include tiny.inc\n";
    Write(dir / "wide.inc", wide);
    const auto start = std::chrono::steady_clock::now();
    LevelData fanned = LevelParser::ParseFile(Write(dir / "fan.level", fan));
    EXPECT_TRUE(Mentions(fanned, "too many includes")) << FirstError(fanned);
    EXPECT_EQ(fanned.errors.size(), 1u) << FirstError(fanned);

    std::string many(LevelParser::kMaxLines / 2 + 10, '\n');
    Write(dir / "long.inc", many);
    LevelData lines = LevelParser::ParseFile(Write(dir / "long.level", "level Long\ninclude long.inc\ninclude long.inc\n"));
    EXPECT_TRUE(Mentions(lines, "the level is too long")) << FirstError(lines);

    Write(dir / "heavy.inc", std::string(LevelParser::kMaxFileBytes - 100, '#'));
    std::string heavy = "level Heavy\n";
    for (int i = 0; i < 3; ++i) heavy += "include heavy.inc\n";
    LevelData bytes = LevelParser::ParseFile(Write(dir / "heavy.level", heavy));
    EXPECT_TRUE(Mentions(bytes, "the level is too large")) << FirstError(bytes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    // Well inside the caps, the same includes are fine.
    LevelData fine = LevelParser::ParseFile(Write(dir / "fine.level", "level Fine\ninclude wide.inc\n"));
    EXPECT_TRUE(fine.errors.empty()) << FirstError(fine);
}

TEST_F(LevelLimits, ALevelCannotTakeTheNameOfOneOfTheGamesOwnScenes) {
    Engine::RegisterScene("LimitsMenu", [](Scene& s) { s.CreateObject("the real menu"); });
    Log::Capture log;
    EXPECT_FALSE(LevelScenes::RegisterFile(Write(dir / "menu.level", "level LimitsMenu\n")));
    EXPECT_TRUE(log.Contains("one of the game's own scenes"));
    EXPECT_EQ(LevelScenes::PathOf("LimitsMenu"), "");
    // A level registered again under its own name is still fine.
    const auto own = Write(dir / "own.level", "level LimitsOwnLevel\n");
    EXPECT_TRUE(LevelScenes::RegisterFile(own));
    EXPECT_TRUE(LevelScenes::RegisterFile(own));
}

}  // namespace
}  // namespace ocels
