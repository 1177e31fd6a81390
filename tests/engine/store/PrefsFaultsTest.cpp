// Faults a player's machine can throw at the stores: a key that cannot be read, two copies
// of the game on one folder, rows and schema edited behind the game's back, leftovers of a
// run that was killed, a database that can only be read.
#include "engine/core/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/SecurePrefs.h"
#include "tests/engine/store/StoreTestUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ocels {
namespace {

using test::RawQuery;
namespace fs = std::filesystem;

class PrefsFaultsTest : public ::testing::Test {
protected:
    void Reopen() {
        prefs.reset();
        prefs = PrefsDatabase::Open(dir.path());
        prefs->Install();
    }
    fs::path db() const { return dir / PrefsDatabase::kDatabaseFile; }
    fs::path key() const { return dir / PrefsDatabase::kKeyFile; }
    std::string StoredCoins() const { return RawQuery(db(), "SELECT value FROM secure WHERE key = 'COINS'"); }

    test::TempDir dir{"ocels-faults"};
    std::unique_ptr<PrefsDatabase> prefs;
    Log::Capture log;
};

// While the key is only for this run, nothing protected is written over a stored row; the
// balance is back as soon as the key can be read again.
TEST_F(PrefsFaultsTest, AKeyThatCannotBeReadNeverOverwritesTheStoredBalance) {
    Reopen();
    SecurePrefs::SetInt("COINS", 24);
    EXPECT_TRUE(prefs->notice().empty());
    prefs.reset();
    fs::rename(key(), dir / "key.kept");

    struct Case {
        const char* name;
        std::function<void()> breakKey;
    };
    const Case cases[] = {
        {"dangling symbolic link", [&] { fs::create_symlink(dir / "nowhere" / "prefs.key", key()); }},
        {"symbolic link to itself", [&] { fs::create_symlink(PrefsDatabase::kKeyFile, key()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakKey();
        for (int start = 0; start < 3; ++start) {
            Reopen();
            EXPECT_TRUE(prefs->keepsProtectedInMemory());
            EXPECT_NE(prefs->notice().find("cannot be saved"), std::string::npos);
            EXPECT_EQ(SecurePrefs::GetInt("COINS"), 0);
            // A deposit as one step, and one read then written back.
            EXPECT_EQ(SecurePrefs::AddInt("COINS", 6), 6);
            SecurePrefs::SetInt("COINS", SecurePrefs::GetInt("COINS") + 6);
            EXPECT_EQ(SecurePrefs::GetInt("COINS"), 12);
            SecurePrefs::SetInt("OTHER", 1);
            // Plain values are not signed and are kept as usual.
            PlayerPrefs::SetInt("STREAK", start);
            EXPECT_EQ(StoredCoins(), "24");
        }
        prefs.reset();
        fs::remove(key());
        EXPECT_FALSE(fs::exists(dir / "prefs.key.damaged"));
    }
    fs::rename(dir / "key.kept", key());
    Reopen();
    EXPECT_FALSE(prefs->keepsProtectedInMemory());
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 24);
    EXPECT_FALSE(SecurePrefs::HasKey("OTHER"));
    EXPECT_EQ(PlayerPrefs::GetInt("STREAK"), 2);
}

// Four writers add to one value at once, each through its own connection: every addition counts.
TEST_F(PrefsFaultsTest, AdditionsFromSeveralProcessesAtOnceAreAllKept) {
    Reopen();
    SecurePrefs::SetInt("COINS", 0);
    prefs.reset();
    constexpr int kWriters = 4, kAdds = 60;
    std::vector<pid_t> children;
    for (int w = 0; w < kWriters; ++w) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            auto mine = PrefsDatabase::Open(dir.path());
            mine->Install();
            for (int i = 0; i < kAdds; ++i) {
                SecurePrefs::AddInt("COINS", w + 1);
                PlayerPrefs::AddInt("PLAYED", 1);
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    Reopen();
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), kAdds * (1 + 2 + 3 + 4));
    EXPECT_EQ(PlayerPrefs::GetInt("PLAYED"), kAdds * kWriters);
}

TEST_F(PrefsFaultsTest, AdditionsStopAtTheEdgesOfTheIntRange) {
    Reopen();
    SecurePrefs::SetInt("COINS", 2147483600);
    EXPECT_EQ(SecurePrefs::AddInt("COINS", 1000), 2147483647);
    EXPECT_EQ(SecurePrefs::AddInt("MISSING", -5, 3), -2);
    SecurePrefs::SetString("TEXT", "x");
    EXPECT_EQ(SecurePrefs::AddInt("TEXT", 1), 1);
}

TEST(DataFolderLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    test::TempDir dir{"ocels-lock"};
    // A longer number left by an earlier holder must not show through the new one.
    {
        std::ofstream stale(dir.path() / DataFolderLock::kFileName);
        stale << "99999999999999999999999999999999\n";
    }
    std::string error;
    auto first = DataFolderLock::Acquire(dir.path(), error);
    ASSERT_TRUE(first.has_value()) << error;
    auto second = DataFolderLock::Acquire(dir.path(), error);
    EXPECT_FALSE(second.has_value());
    EXPECT_NE(error.find("another copy of the game (process " + std::to_string(getpid()) + ")"), std::string::npos)
        << error;
    first.reset();
    EXPECT_TRUE(DataFolderLock::Acquire(dir.path(), error).has_value());
}

// A protected row that fails its check is kept aside before a new value replaces it.
TEST_F(PrefsFaultsTest, ARowThatFailsItsCheckIsKeptAsideBeforeItIsReplaced) {
    Reopen();
    SecurePrefs::SetInt("COINS", 40);
    prefs.reset();
    ASSERT_EQ(RawQuery(db(), "UPDATE secure SET value = 99999 WHERE key = 'COINS'"), "");
    Reopen();
    EXPECT_EQ(SecurePrefs::AddInt("COINS", 5), 5);
    EXPECT_EQ(RawQuery(db(), "SELECT value FROM secure_failed WHERE key = 'COINS'"), "99999");
    EXPECT_TRUE(log.Contains("kept in secure_failed"));
    // The next deposit finds a good row: nothing more is set aside.
    SecurePrefs::AddInt("COINS", 1);
    EXPECT_EQ(RawQuery(db(), "SELECT count(*) FROM secure_failed"), "1");
}

TEST_F(PrefsFaultsTest, EveryDamagedKeyIsKeptUnderANameOfItsOwn) {
    for (int round = 0; round < 3; ++round) {
        std::ofstream(key(), std::ios::trunc) << "short " << round;
        Reopen();
    }
    prefs.reset();
    for (const char* name : {"prefs.key.damaged", "prefs.key.damaged-2", "prefs.key.damaged-3"}) {
        std::ifstream in(dir / name);
        EXPECT_TRUE(in.good()) << name;
    }
    std::string first;
    std::getline(std::ifstream(dir / "prefs.key.damaged"), first);
    EXPECT_EQ(first, "short 0");
}

TEST_F(PrefsFaultsTest, KeyFilesLeftByAKilledRunAreRemovedAtStart) {
    const fs::path stale = dir / "prefs.key.tmp999999999";
    const fs::path live = dir / ("prefs.key.tmp" + std::to_string(getppid()));
    std::ofstream(stale) << std::string(32, 's');
    std::ofstream(live) << std::string(32, 'l');
    Reopen();
    EXPECT_FALSE(fs::exists(stale));
    // Another process still at work on its key is left alone.
    EXPECT_TRUE(fs::exists(live));
}

// Objects the game never makes could swallow or rewrite its writes: the file is damaged.
TEST_F(PrefsFaultsTest, AForeignObjectInTheSchemaCountsAsDamage) {
    const char* objects[] = {
        "CREATE TRIGGER eat AFTER INSERT ON secure BEGIN DELETE FROM secure; END",
        "CREATE VIEW v AS SELECT * FROM prefs",
        "CREATE INDEX i ON prefs(value)",
        "CREATE TABLE extra(x)",
        "ALTER TABLE prefs ADD COLUMN extra DEFAULT 1",
    };
    for (const char* sql : objects) {
        SCOPED_TRACE(sql);
        prefs.reset();
        for (auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
        Reopen();
        SecurePrefs::SetInt("COINS", 7);
        prefs.reset();
        ASSERT_EQ(RawQuery(db(), sql), "");
        Log::Capture damage;
        Reopen();
        EXPECT_TRUE(damage.Contains("is damaged")) << sql;
        EXPECT_FALSE(prefs->inMemory());
        SecurePrefs::AddInt("COINS", 3);
        Reopen();
        EXPECT_EQ(SecurePrefs::GetInt("COINS"), 3);
    }
}

// A database that can be read but not written: the stored balance stays visible, this run's
// coins live in memory, the file is left as it was, and the player is told.
TEST_F(PrefsFaultsTest, ADatabaseThatCannotBeWrittenIsStillReadAndLeftAsItWas) {
    Reopen();
    SecurePrefs::SetInt("COINS", 24);
    PlayerPrefs::SetInt("STREAK", 3);
    prefs.reset();
    ASSERT_EQ(RawQuery(db(), "PRAGMA wal_checkpoint(TRUNCATE)"), "0");
    // The log cannot be made: the file opens only for reading.
    fs::remove(dir / "prefs.db-wal");
    fs::create_directory(dir / "prefs.db-wal");
    Reopen();
    EXPECT_TRUE(prefs->inMemory());
    EXPECT_FALSE(prefs->notice().empty());
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 24);
    EXPECT_EQ(PlayerPrefs::GetInt("STREAK"), 3);
    EXPECT_EQ(SecurePrefs::AddInt("COINS", 6), 30);
    PlayerPrefs::DeleteKey("STREAK");
    EXPECT_FALSE(PlayerPrefs::HasKey("STREAK"));
    prefs.reset();
    fs::remove(dir / "prefs.db-wal");
    Reopen();
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 24);
    EXPECT_EQ(PlayerPrefs::GetInt("STREAK"), 3);
}

}  // namespace
}  // namespace ocels
