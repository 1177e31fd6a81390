// Every kind of mistake in a level file gives one precise "file:line: message" and never
// a crash: one bad file per kind under bad/, each saying what it expects on its first line.
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "engine/core/Random.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace ocels {
namespace {

namespace fs = std::filesystem;

std::string testDir() { return std::string(OCELS_SOURCE_DIR) + "/tests/engine/level"; }

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Expectation {
    int line = -1;
    std::string message;
};

// "# expect 5: unknown statement 'flor'"
Expectation expectationOf(const std::string& path) {
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    Expectation e;
    const std::string marker = "# expect ";
    if (first.rfind(marker, 0) != 0) return e;
    size_t colon = first.find(':', marker.size());
    e.line = std::stoi(first.substr(marker.size(), colon - marker.size()));
    e.message = first.substr(colon + 2);
    return e;
}

TEST(LevelValidation, EachBadFileGivesItsOneMessage) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(testDir() + "/bad")) {
        const std::string path = entry.path().string();
        Expectation want = expectationOf(path);
        ASSERT_GE(want.line, 0) << path << " has no '# expect N: message' first line";
        ++files;
        LevelData d = LevelParser::ParseFile(path);
        ASSERT_EQ(d.errors.size(), 1u) << path << "\n" << d.ErrorText();
        const LevelError& e = d.errors.front();
        EXPECT_EQ(e.line, want.line) << e.ToString();
        EXPECT_EQ(fs::path(e.file).filename(), entry.path().filename()) << e.ToString();
        EXPECT_NE(e.message.find(want.message), std::string::npos) << "got:  " << e.ToString() << "\nwant: " << want.message;
        // The text a person reads names the file and the line.
        const std::string text = e.ToString();
        EXPECT_EQ(text.rfind(e.file + ":", 0), 0u) << text;
        if (e.line > 0) {
            EXPECT_NE(text.find(":" + std::to_string(e.line) + ": "), std::string::npos) << text;
        }
    }
    EXPECT_GE(files, 30);
}

TEST(LevelValidation, AnErrorInAnIncludedFileNamesThatFile) {
    fs::path dir = fs::temp_directory_path() / ("ocels_level_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "part.inc") << "# shared\nkind node tag=node\nkind Bag layer=Nowhere\n";
    std::ofstream(dir / "top.level") << "level Top\ninclude part.inc\nobject node at 1 0 1\n";
    LevelData d = LevelParser::ParseFile((dir / "top.level").string());
    ASSERT_EQ(d.errors.size(), 1u) << d.ErrorText();
    EXPECT_EQ(fs::path(d.errors[0].file).filename(), "part.inc");
    EXPECT_EQ(d.errors[0].line, 3);
    EXPECT_EQ(d.objects.size(), 1u);  // the including file goes on after the include
    fs::remove_all(dir);
}

TEST(LevelValidation, AMissingOrOversizedFileIsAMessageNotACrash) {
    LevelData d = LevelParser::ParseFile(testDir() + "/bad/no_such_file.level");
    ASSERT_EQ(d.errors.size(), 1u);
    EXPECT_NE(d.errors[0].ToString().find("cannot read the file"), std::string::npos);

    fs::path big = fs::temp_directory_path() / ("ocels_big_" + std::to_string(::getpid()) + ".level");
    {
        std::ofstream out(big, std::ios::binary);
        std::string line(1023, '#');
        line += '\n';
        for (size_t i = 0; i <= LevelParser::kMaxFileBytes / line.size(); ++i) out << line;
    }
    d = LevelParser::ParseFile(big.string());
    ASSERT_EQ(d.errors.size(), 1u);
    EXPECT_NE(d.errors[0].message.find("too large"), std::string::npos);
    fs::remove(big);
}

TEST(LevelValidation, NoiseStopsAfterAHundredErrors) {
    std::mt19937 rng(7);
    std::string noise(1 << 16, '\0');
    for (auto& c : noise) c = static_cast<char>(rng());
    LevelData d = LevelParser::ParseText(noise, "noise.level");
    EXPECT_FALSE(d.ok());
    EXPECT_LE(d.errors.size(), LevelParser::kMaxErrors);
}

// Random damage to a good file: every result is either a clean parse that builds, or
// errors with a line inside the file.
class LevelDamageTest : public test::EngineTest {};

TEST_F(LevelDamageTest, DamagedCopiesOfAGoodFileNeverCrashTheParserOrTheBuilder) {
    const std::string good = readAll(std::string(OCELS_SOURCE_DIR) + "/levels/test.level");
    const std::string file = std::string(OCELS_SOURCE_DIR) + "/levels/test.level";  // includes resolve beside it
    std::mt19937 rng(11);
    const std::string pieces[] = {"-", "1e30", "nan", "0", "x", " ", "\t", "#", "=", "room", "door", "99999", ",,"};
    int lines = static_cast<int>(std::count(good.begin(), good.end(), '\n')) + 1;
    for (int round = 0; round < 150; ++round) {
        std::string text = good;
        for (int k = 0; k < 3; ++k) {
            size_t at = rng() % text.size();
            switch (rng() % 3) {
                case 0: text.erase(at, rng() % 8); break;
                case 1: text.insert(at, pieces[rng() % std::size(pieces)]); break;
                default: text[at] = static_cast<char>(rng()); break;
            }
        }
        auto data = std::make_shared<LevelData>(LevelParser::ParseText(text, file));
        for (const auto& e : data->errors) {
            EXPECT_GE(e.line, 0);
            EXPECT_LE(e.line, lines + 8);
        }
        if (!data->ok()) continue;
        LoadScene([&](Scene& s) { LevelBuilder::Build(data, s); }, "Damaged");
        Frames(1);
    }
}

TEST_F(LevelDamageTest, AHugeLevelIsRefusedANavigationMeshInsteadOfExhaustingMemory) {
    auto data = std::make_shared<LevelData>(LevelParser::ParseText(
        "level Huge\nstorey 0 base 0 height 3\nroom field 0 0 9000 9000 floor grass\n", "huge.level"));
    ASSERT_TRUE(data->ok()) << data->ErrorText();
    Scene& s = LoadScene([&](Scene& sc) { LevelBuilder::Build(data, sc); }, "Huge");
    const LoadedLevel* level = LoadedLevel::Of(s);
    ASSERT_NE(level, nullptr);
    EXPECT_FALSE(level->report.ok);
    ASSERT_FALSE(level->report.errors.empty());
    EXPECT_NE(level->report.errors[0].message.find("too large for a navigation mesh"), std::string::npos);
}

TEST_F(LevelDamageTest, ABadLevelSceneLoadsEmptyAndLogsEveryProblem) {
    Log::Capture log;
    const std::string path = testDir() + "/bad/unknown_material.level";
    Scene& s = LoadScene([&](Scene& sc) { EXPECT_FALSE(LevelScenes::Load(path, sc)); }, "Bad");
    EXPECT_TRUE(log.Contains(path + ":4: unknown material 'wod'"));
    EXPECT_TRUE(s.objects().empty());
}

}  // namespace
}  // namespace ocels
