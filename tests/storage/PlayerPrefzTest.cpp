#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "storage/PlayerPrefz.h"
#include "storage/StoredKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace ocels {
namespace {

TEST(PlayerPrefzTest, OnlyTheInteger1ReadsAsTrue) {
    ScopedMemoryPrefs prefs;
    struct Case {
        const char* stored;
        std::function<void()> store;
        bool withDefaultFalse, withDefaultTrue;
    };
    const Case cases[] = {
        {"absent", [] {}, false, true},
        {"1", [] { PlayerPrefs::SetInt("flag", 1); }, true, true},
        {"0", [] { PlayerPrefs::SetInt("flag", 0); }, false, false},
        {"2", [] { PlayerPrefs::SetInt("flag", 2); }, false, false},
        {"-1", [] { PlayerPrefs::SetInt("flag", -1); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::DeleteAll();
        c.store();
        EXPECT_EQ(PlayerPrefz::GetBool("flag", false), c.withDefaultFalse);
        EXPECT_EQ(PlayerPrefz::GetBool("flag", true), c.withDefaultTrue);
    }
}

TEST(PlayerPrefzTest, SetBoolStoresTheIntegers1And0) {
    ScopedMemoryPrefs prefs;
    const auto key = StoredKeys::JournalKey("BASEMENT_KEY");
    EXPECT_EQ(key, "journal_BASEMENT_KEY");
    EXPECT_FALSE(PlayerPrefz::HasKey(key));
    PlayerPrefz::SetBool(key, true);
    EXPECT_TRUE(PlayerPrefz::HasKey(key));
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 1);
    PlayerPrefz::SetBool(key, false);
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 0);
    EXPECT_TRUE(PlayerPrefz::HasKey(key)) << "false is stored, not deleted";
    // HasKey sees keys of every type.
    PlayerPrefs::SetString(StoredKeys::COHORTDT, "2024-1-5");
    EXPECT_TRUE(PlayerPrefz::HasKey(StoredKeys::COHORTDT));
}

}  // namespace
}  // namespace ocels
