#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"

#include <gtest/gtest.h>

namespace ocels {
namespace {

TEST(PrefsFacadeTest, MemoryStoresBehaveLikeTheDatabaseAndAreRestoredAfterTheScope) {
    MemoryPrefs outer;
    PlayerPrefs::SetBackend(&outer);
    PlayerPrefs::SetInt("kept", 1);
    {
        ScopedMemoryPrefs prefs;
        EXPECT_FALSE(PlayerPrefs::HasKey("kept"));
        PlayerPrefs::SetInt("COINS", 5);
        SecurePrefs::SetInt("COINS", 10);
        PlayerPrefs::SetFloat("sensitivity", 5.5f);
        PlayerPrefs::SetString("LAST_TIME_PLAY", "01/01/2024");
        EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 5);
        EXPECT_EQ(SecurePrefs::GetInt("COINS"), 10);
        EXPECT_EQ(PlayerPrefs::GetInt("sensitivity", 4), 4) << "another type reads as the default";
        EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 5.5f);
        EXPECT_EQ(PlayerPrefs::GetString("LAST_TIME_PLAY"), "01/01/2024");
        EXPECT_EQ(prefs.plain.values().size(), 3u);
        PlayerPrefs::DeleteKey("COINS");
        EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
        EXPECT_TRUE(SecurePrefs::HasKey("COINS"));
        SecurePrefs::DeleteAll();
        EXPECT_FALSE(SecurePrefs::HasKey("COINS"));
    }
    EXPECT_EQ(PlayerPrefs::installed(), &outer);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_EQ(SecurePrefs::installed(), nullptr);
    PlayerPrefs::SetBackend(nullptr);
}

TEST(PrefsFacadeTest, WithNothingInstalledValuesStillWorkForTheRun) {
    ASSERT_EQ(SecurePrefs::installed(), nullptr);
    SecurePrefs::SetString("k", "v");
    EXPECT_EQ(SecurePrefs::GetString("k"), "v");
    SecurePrefs::DeleteAll();
}

}  // namespace
}  // namespace ocels
