// Snapshots in a folder: saved and read back with their metadata, the conflict of two
// devices saving from the same version, names that could leave the folder, a damaged file
// and bytes that are not text.
#include "engine/core/Log.h"
#include "engine/platform/FolderSnapshots.h"
#include "tests/engine/platform/SnapshotCalls.h"
#include "tests/support/TempDir.h"

#include <fstream>

namespace ocels {
namespace {

// Declaration order matters: folder is built from dir, and calls keeps a reference to folder. The
// "synced" subfolder leaves a parent inside the temporary directory, where a write that escapes
// can be noticed.
class FolderSnapshotsTest : public ::testing::Test {
protected:
    FolderSnapshotsTest() { Log::SetConsoleLevel(Log::Level::Error); }
    test::TempDir dir{"ocels-snapshots"};
    FolderSnapshots folder{dir / "synced"};
    test::SnapshotCalls calls{folder};
};

TEST_F(FolderSnapshotsTest, ASavedSnapshotComesBackWithItsMetadataAndNextVersion) {
    EXPECT_TRUE(calls.Save("OcelsCoins", R"({"coins":250})", {"Snapshot", 4000, 1}).ok());
    SnapshotOpenResult r = calls.Open("OcelsCoins", false);
    ASSERT_TRUE(r.status.ok()) << r.status.error;
    EXPECT_EQ(r.snapshot.data, R"({"coins":250})");
    EXPECT_EQ(r.snapshot.metadata.description, "Snapshot");
    EXPECT_EQ(r.snapshot.metadata.playedTimeMillis, 4000);
    EXPECT_EQ(r.snapshot.metadata.progressValue, 1);
    EXPECT_EQ(r.snapshot.version, 1);
    // Committing on the snapshot opened at version 1 stores version 2.
    EXPECT_TRUE(calls.Commit(r.snapshot, R"({"coins":300})").ok());
    EXPECT_EQ(calls.Open("OcelsCoins", false).snapshot.version, 2);
    ASSERT_EQ(calls.List().snapshots.size(), 1u);
    EXPECT_EQ(calls.List().snapshots[0].name, "OcelsCoins");
}

TEST_F(FolderSnapshotsTest, ACommitFromAnOlderVersionKeepsTheSaveMadeInBetween) {
    ASSERT_TRUE(calls.Save("OcelsCoins", R"({"coins":10})").ok());
    Snapshot here = calls.Open("OcelsCoins", true).snapshot;
    // Both copies carry version 1. The commit from there makes it 2, so the one from here is out
    // of date and must be refused with the conflict flag set.
    Snapshot there = calls.Open("OcelsCoins", true).snapshot;
    ASSERT_TRUE(calls.Commit(there, R"({"coins":900})").ok());
    SnapshotStatus late = calls.Commit(here, R"({"coins":20})");
    EXPECT_FALSE(late.ok());
    EXPECT_TRUE(late.conflict);
    EXPECT_EQ(calls.Open("OcelsCoins", false).snapshot.data, R"({"coins":900})");
}

TEST_F(FolderSnapshotsTest, WhatCannotBeOpenedOrStoredIsAnErrorAndWritesNothing) {
    EXPECT_FALSE(calls.Open("OcelsCoins", false).status.ok()) << "missing, and not to be made";
    for (const char* name : {"", "../outside", "a/b", ".hidden", "name with space"}) {
        // Asks to create, so the failure comes from the name and not from a missing file.
        EXPECT_FALSE(calls.Open(name, true).status.ok()) << name;
        // A snapshot made by hand skips Open, so Commit has to check the name itself.
        EXPECT_FALSE(calls.Commit({name, {}, {}, 0}, "{}").ok()) << name;
    }
    // The bytes FF and FE cannot occur in UTF-8. The length of 8 covers both of them, the space
    // and "coins".
    EXPECT_FALSE(calls.Save("OcelsCoins", std::string("\xff\xfe coins", 8)).ok()) << "not text";
    // From "synced", the name "../outside" would land exactly here.
    EXPECT_FALSE(std::filesystem::exists(dir / "outside.snapshot.json"));
    // Save opened "OcelsCoins" with create before its commit failed, so an empty list also shows
    // that opening alone stores nothing.
    EXPECT_TRUE(calls.List().snapshots.empty());
}

TEST_F(FolderSnapshotsTest, ADamagedFileIsAnErrorToLoadAndASaveReplacesIt) {
    // The file is planted by hand, so its folder has to be made first.
    std::filesystem::create_directories(folder.folder());
    std::ofstream(folder.FileOf("OcelsCoins")) << R"({"data": 12)";
    SnapshotOpenResult r = calls.Open("OcelsCoins", false);
    EXPECT_FALSE(r.status.ok());
    EXPECT_NE(r.status.error.find("damaged"), std::string::npos);
    // Save opens with create set, and that open must get past the damage which stops a plain open.
    EXPECT_TRUE(calls.Save("OcelsCoins", R"({"coins":5})").ok());
    EXPECT_EQ(calls.Open("OcelsCoins", false).snapshot.data, R"({"coins":5})");
}

}  // namespace
}  // namespace ocels
