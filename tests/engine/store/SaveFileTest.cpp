// Save files: what is written reads back exactly; missing, damaged and cut-short files,
// the backup beside each file, an unwritable folder, and a writer killed mid-write.
#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/SaveFile.h"
#include "tests/support/SaveKillRounds.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ocels {
namespace {

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        DataFolder::SetOverride(dir.path());
        SaveFile::ResetReportsForTests();
    }
    void TearDown() override { DataFolder::SetOverride({}); }
    void WriteRaw(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
    int DamagedFiles() {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            n += e.path().filename().string().find(".damaged-") != std::string::npos;
        return n;
    }
    test::TempDir dir{"ocels-savefile"};
};

TEST_F(SaveFileTest, EveryKindOfValueReadsBackExactly) {
    EXPECT_TRUE(SaveFile::Save("/savedGame99.gd", std::vector<bool>{true, false, false, true}));
    EXPECT_TRUE(SaveFile::Save("/savedGame99949.gd", 2147483647));
    EXPECT_TRUE(SaveFile::Save("/savedGame999.gd", std::vector<int>{2, 17, -1}));
    EXPECT_TRUE(SaveFile::Save("/savedGame9999.gd", std::vector<std::string>{"30", "", "quote \" and\nline"}));
    EXPECT_TRUE(SaveFile::Save("/savedGameT.gd", std::vector<float>{90000.0f, 0.1f, 1e-38f, -3.4e38f}));
    EXPECT_TRUE(SaveFile::Save("/savedGame9999zxzx.gd", 0.3f));
    EXPECT_TRUE(SaveFile::Save("/empty.gd", std::vector<int>{}));

    EXPECT_EQ(SaveFile::Load<std::vector<bool>>("/savedGame99.gd"), (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(SaveFile::Load<int>("/savedGame99949.gd"), 2147483647);
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("/savedGame999.gd"), (std::vector<int>{2, 17, -1}));
    EXPECT_EQ(SaveFile::Load<std::vector<std::string>>("/savedGame9999.gd"),
              (std::vector<std::string>{"30", "", "quote \" and\nline"}));
    EXPECT_EQ(SaveFile::Load<std::vector<float>>("/savedGameT.gd"),
              (std::vector<float>{90000.0f, 0.1f, 1e-38f, -3.4e38f}));
    EXPECT_EQ(SaveFile::Load<float>("/savedGame9999zxzx.gd"), 0.3f);
    // An empty list is a value, not a missing file.
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("/empty.gd"), std::vector<int>{});
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("/never-written.gd"), std::nullopt);
    EXPECT_EQ(DamagedFiles(), 0);
    // A number that cannot be written back is refused, not stored as something else.
    EXPECT_FALSE(SaveFile::Save("/savedGameT.gd", std::vector<float>{std::numeric_limits<float>::infinity()}));
    EXPECT_EQ(SaveFile::Load<std::vector<float>>("/savedGameT.gd")->size(), 4u);
}

TEST_F(SaveFileTest, ADamagedFileIsMovedAsideAndItsBackupOrNothingUsed) {
    const std::string good = SaveFile::Encode(std::vector<int>{1, 2, 3});
    struct Case {
        const char* what;
        std::string text;
        bool withBackup;
        std::optional<std::vector<int>> expected;
    } cases[] = {
        {"cut short", good.substr(0, good.size() - 3), true, std::vector<int>{7}},
        {"cut short, no backup", good.substr(0, 5), false, std::nullopt},
        {"empty", "", true, std::vector<int>{7}},
        {"garbage", "\x01\x02\xff", false, std::nullopt},
        {"another type", SaveFile::Encode(std::vector<float>{1.5f}), true, std::vector<int>{7}},
        {"a number too big", "{\"int list\":[99999999999]}", false, std::nullopt},
        {"unknown type", "{\"list\":[1]}", true, std::vector<int>{7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(dir.path());
        WriteRaw("f.gd", c.text);
        if (c.withBackup) WriteRaw("f.gd.bak", SaveFile::Encode(std::vector<int>{7}));
        Log::Capture log;
        EXPECT_EQ(SaveFile::Load<std::vector<int>>("/f.gd"), c.expected);
        EXPECT_TRUE(log.Contains("is damaged")) << "not logged";
        EXPECT_FALSE(std::filesystem::exists(dir / "f.gd"));
        EXPECT_EQ(DamagedFiles(), 1);
        // The next save writes a whole file again and keeps no damaged backup.
        EXPECT_TRUE(SaveFile::Save("/f.gd", std::vector<int>{8}));
        EXPECT_EQ(SaveFile::Load<std::vector<int>>("/f.gd"), std::vector<int>{8});
    }
    // A damaged backup is set aside too.
    WriteRaw("g.gd", "{");
    WriteRaw("g.gd.bak", "{\"int");
    EXPECT_EQ(SaveFile::Load<std::vector<int>>("/g.gd"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(dir / "g.gd.bak"));
}

TEST_F(SaveFileTest, EachSaveKeepsThePreviousGoodFileAsItsBackup) {
    EXPECT_TRUE(SaveFile::Save("/s.gd", 1));
    EXPECT_FALSE(std::filesystem::exists(dir / "s.gd.bak"));
    EXPECT_TRUE(SaveFile::Save("/s.gd", 2));
    EXPECT_TRUE(SaveFile::Save("/s.gd", 3));
    std::ifstream bak(dir / "s.gd.bak");
    std::string text((std::istreambuf_iterator<char>(bak)), {});
    EXPECT_EQ(SaveFile::Decode(text), SaveFile::Value(2));
    // Lost file: the backup answers (and says so).
    std::filesystem::remove(dir / "s.gd");
    Log::Capture log;
    EXPECT_EQ(SaveFile::Load<int>("/s.gd"), 2);
    EXPECT_TRUE(log.Contains("backup"));
    // A damaged file is not made the backup of the next save.
    WriteRaw("s.gd", "{\"int\":");
    EXPECT_TRUE(SaveFile::Save("/s.gd", 4));
    std::ifstream bak2(dir / "s.gd.bak");
    std::string text2((std::istreambuf_iterator<char>(bak2)), {});
    EXPECT_EQ(SaveFile::Decode(text2), SaveFile::Value(2));
    EXPECT_FALSE(std::filesystem::exists(dir / "s.gd.tmp"));
}

TEST_F(SaveFileTest, AnUnwritableFolderIsReportedOnce) {
    // A folder under a plain file cannot be made or written, whoever runs the test.
    WriteRaw("not-a-folder", "x");
    DataFolder::SetOverride(dir / "not-a-folder" / "ocels");
    Log::Capture log;
    EXPECT_FALSE(SaveFile::Save("/a.gd", 1));
    EXPECT_FALSE(SaveFile::Save("/b.gd", std::vector<int>{1}));
    EXPECT_EQ(log.Count("in memory only"), 1u);
    EXPECT_EQ(SaveFile::Load<int>("/a.gd"), std::nullopt);
    DataFolder::SetOverride(dir.path());
    EXPECT_TRUE(SaveFile::Save("/a.gd", 1));
}

TEST_F(SaveFileTest, AWriterKilledAtRandomMomentsLeavesTheOldOrTheNewValue) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    test::SaveKillRounds rounds(seed);
    rounds.Start();
    for (int round = 0; round < 6; ++round) {
        auto failure = rounds.Round();
        ASSERT_EQ(failure, std::nullopt) << "round " << round;
    }
    EXPECT_EQ(DamagedFiles(), 0);
}

}  // namespace
}  // namespace ocels
