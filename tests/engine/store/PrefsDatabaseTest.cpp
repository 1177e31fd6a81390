#include "engine/core/Log.h"
#include "engine/store/InstallationSecret.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PrefsDatabase.h"
#include "engine/store/SecurePrefs.h"
#include "tests/engine/store/StoreTestUtil.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace ocels {
namespace {

using test::RawQuery;

class PrefsDatabaseTest : public ::testing::Test {
protected:
    void Reopen() {
        prefs.reset();
        prefs = PrefsDatabase::Open(dir.path());
        prefs->Install();
    }
    std::filesystem::path db() const { return dir / PrefsDatabase::kDatabaseFile; }
    int DamagedCopies() const {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(dir.path()))
            if (auto name = e.path().filename().string();
                name.rfind("prefs.db.damaged-", 0) == 0 && !name.ends_with("-wal") && !name.ends_with("-shm"))
                ++n;
        return n;
    }

    test::TempDir dir{"ocels-prefs"};
    std::unique_ptr<PrefsDatabase> prefs;
    Log::Capture log;
};

TEST_F(PrefsDatabaseTest, ValuesSurviveReopeningAndKeepTheirType) {
    Reopen();
    PlayerPrefs::SetInt("PLAY_COUNTER", 7);
    PlayerPrefs::SetInt("negative", -2147483647 - 1);
    PlayerPrefs::SetFloat("sensitivity", 6.25f);
    PlayerPrefs::SetFloat("tiny", 1e-30f);
    PlayerPrefs::SetString("LAST_TIME_PLAY", "03/02/2024");
    PlayerPrefs::SetString("unicode", "żółw \xF0\x9F\x90\xA2");
    PlayerPrefs::SetString("empty", "");
    SecurePrefs::SetInt("COINS", 1250);
    SecurePrefs::SetString("name", "Rizuzi");
    SecurePrefs::SetFloat("f", 0.1f);
    Reopen();

    EXPECT_EQ(PlayerPrefs::GetInt("PLAY_COUNTER"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 6.25f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(PlayerPrefs::GetString("LAST_TIME_PLAY"), "03/02/2024");
    EXPECT_EQ(PlayerPrefs::GetString("unicode"), "żółw \xF0\x9F\x90\xA2");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "x"), "");
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 1250);
    EXPECT_EQ(SecurePrefs::GetString("name"), "Rizuzi");
    EXPECT_EQ(SecurePrefs::GetFloat("f"), 0.1f);
    // The two stores are separate name spaces.
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
    EXPECT_FALSE(SecurePrefs::HasKey("PLAY_COUNTER"));

    // Missing keys and keys of another type read as the caller's default.
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 42), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 9999.0f), 9999.0f);
    EXPECT_EQ(PlayerPrefs::GetString("missing", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("sensitivity", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("PLAY_COUNTER", 5.0f), 5.0f);
    EXPECT_EQ(PlayerPrefs::GetString("PLAY_COUNTER", "d"), "d");
    EXPECT_FALSE(log.Contains("damaged"));
}

TEST_F(PrefsDatabaseTest, OverwriteDeleteKeyAndDeleteAllLastAcrossReopening) {
    Reopen();
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("a", 2.5f);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetInt("c", 3);
    SecurePrefs::SetInt("COINS", 10);
    PlayerPrefs::DeleteKey("b");
    PlayerPrefs::DeleteKey("never-there");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetFloat("a"), 2.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::HasKey("c"));

    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 10) << "clearing the plain store leaves the protected one";
    SecurePrefs::DeleteKey("COINS");
    EXPECT_FALSE(SecurePrefs::HasKey("COINS"));
}

TEST_F(PrefsDatabaseTest, DatabaseIsInWalModeAndTheKeyFileIsPrivate) {
    Reopen();
    PlayerPrefs::SetInt("x", 1);
    EXPECT_EQ(RawQuery(db(), "PRAGMA journal_mode"), "wal");
    struct stat st {};
    ASSERT_EQ(stat((dir / PrefsDatabase::kKeyFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, static_cast<off_t>(InstallationSecret::kKeySize));
}

// Each row edits the file behind the game's back; the protected value must read as the
// default, with a log line naming the key, and the plain store must not care.
TEST_F(PrefsDatabaseTest, EditedProtectedValuesReadAsTheDefault) {
    struct Case {
        const char* name;
        std::string sql;
    };
    const Case cases[] = {
        {"value raised", "UPDATE secure SET value = 99999 WHERE key = 'COINS'"},
        {"value retyped", "UPDATE secure SET value = '1250' WHERE key = 'COINS'"},
        {"signature cut", "UPDATE secure SET mac = substr(mac, 1, 16) WHERE key = 'COINS'"},
        {"copied from another key",
         "UPDATE secure SET (value, mac) = (SELECT value, mac FROM secure WHERE key = 'BIG') WHERE key = 'COINS'"},
        {"row written by hand", "INSERT OR REPLACE INTO secure VALUES('COINS', 5000, zeroblob(32))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reopen();
        SecurePrefs::DeleteAll();
        SecurePrefs::SetInt("COINS", 1250);
        SecurePrefs::SetInt("BIG", 1000000);
        PlayerPrefs::SetInt("PLAY_COUNTER", 3);
        prefs.reset();

        ASSERT_EQ(RawQuery(db(), c.sql), "");
        Log::Capture edits;
        Reopen();
        EXPECT_EQ(SecurePrefs::GetInt("COINS", 0), 0);
        EXPECT_EQ(SecurePrefs::GetInt("COINS", 7), 7);
        EXPECT_FALSE(SecurePrefs::HasKey("COINS"));
        EXPECT_TRUE(edits.Contains("'COINS'"));
        EXPECT_EQ(SecurePrefs::GetInt("BIG"), 1000000);
        EXPECT_EQ(PlayerPrefs::GetInt("PLAY_COUNTER"), 3);
        // The next honest set takes over again.
        SecurePrefs::SetInt("COINS", 20);
        EXPECT_EQ(SecurePrefs::GetInt("COINS"), 20);
    }
}

TEST_F(PrefsDatabaseTest, ADatabaseCarriedToAnotherInstallationLosesOnlyItsProtectedValues) {
    Reopen();
    SecurePrefs::SetInt("COINS", 500);
    PlayerPrefs::SetInt("STREAK", 4);
    prefs.reset();
    test::TempDir other{"ocels-prefs-other"};
    std::filesystem::copy_file(db(), other / PrefsDatabase::kDatabaseFile);
    prefs = PrefsDatabase::Open(other.path());
    prefs->Install();
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("STREAK"), 4);
}

TEST_F(PrefsDatabaseTest, DamagedKeyFileIsSetAsideAndReplaced) {
    Reopen();
    SecurePrefs::SetInt("COINS", 500);
    prefs.reset();
    std::ofstream(dir / PrefsDatabase::kKeyFile, std::ios::trunc) << "short";
    Reopen();
    EXPECT_TRUE(log.Contains("preference key"));
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 0);
    SecurePrefs::SetInt("COINS", 9);
    Reopen();
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 9);
    EXPECT_TRUE(std::filesystem::exists(dir / "prefs.key.damaged"));
}

// Damage of several kinds: each is logged, the file is kept aside for a look, and the
// game carries on with a fresh, working store.
TEST_F(PrefsDatabaseTest, DamagedDatabaseIsMovedAsideAndStartedAfresh) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
    };
    auto overwrite = [](const std::filesystem::path& file, std::streamoff at, const std::string& bytes) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(at);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const Case cases[] = {
        {"not a database", [](auto& f) { std::ofstream(f, std::ios::trunc) << "these are not the prefs you want"; }},
        {"header smashed", [&](auto& f) { overwrite(f, 0, std::string(100, '\x5a')); }},
        {"table page smashed", [&](auto& f) { overwrite(f, 4096 + 8, std::string(2000, '\xff')); }},
        {"cut short", [](auto& f) { std::filesystem::resize_file(f, 4096 + 100); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& e : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(e.path());
        Reopen();
        for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
        SecurePrefs::SetInt("COINS", 10);
        prefs.reset();
        ASSERT_EQ(RawQuery(db(), "PRAGMA wal_checkpoint(TRUNCATE)"), "0");
        c.damage(db());

        Log::Capture damage;
        Reopen();
        EXPECT_TRUE(damage.Contains("is damaged"));
        EXPECT_EQ(DamagedCopies(), 1);
        EXPECT_FALSE(prefs->inMemory());
        EXPECT_EQ(PlayerPrefs::GetString("key5", "gone"), "gone");
        PlayerPrefs::SetInt("after", 1);
        SecurePrefs::SetInt("COINS", 3);
        Reopen();
        EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
        EXPECT_EQ(SecurePrefs::GetInt("COINS"), 3);
        EXPECT_EQ(RawQuery(db(), "PRAGMA integrity_check"), "ok");
    }
}

TEST_F(PrefsDatabaseTest, DamageFoundWhileRunningStartsAfreshAndKeepsTheSet) {
    Reopen();
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(40, 'v'));
    ASSERT_EQ(RawQuery(db(), "PRAGMA wal_checkpoint(TRUNCATE)"), "0");
    {
        // Another program scribbles over the table while the game has it open.
        std::fstream f(db(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(4096 + 8);
        std::string junk(3000, '\xee');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // Reads may still hit pages the connection cached; a write must notice the damage.
    PlayerPrefs::SetString("key150", "new");
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_EQ(PlayerPrefs::GetString("key150"), "new");
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("key150"), "new");
}

TEST_F(PrefsDatabaseTest, AFolderThatCannotHoldTheDatabaseKeepsValuesInMemory) {
    std::ofstream(dir / "file") << "x";
    prefs = PrefsDatabase::Open(dir / "file" / "sub");
    prefs->Install();
    EXPECT_TRUE(prefs->inMemory());
    EXPECT_TRUE(log.Contains("in memory only"));
    PlayerPrefs::SetInt("a", 5);
    SecurePrefs::SetInt("COINS", 6);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
    EXPECT_EQ(SecurePrefs::GetInt("COINS"), 6);
}

TEST_F(PrefsDatabaseTest, DestroyingTheDatabaseUnhooksTheFacades) {
    Reopen();
    PrefsBackend* plain = &prefs->plain();
    EXPECT_EQ(PlayerPrefs::installed(), plain);
    prefs.reset();
    EXPECT_EQ(PlayerPrefs::installed(), nullptr);
    EXPECT_EQ(SecurePrefs::installed(), nullptr);
}

}  // namespace
}  // namespace ocels
