#include "rules/GlobalState.h"

#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <map>

namespace ocels {
namespace {

// A memory store that counts reads per key, to see what the caches spare.
class CountingPrefs : public MemoryPrefs {
public:
    std::optional<PrefValue> Get(std::string_view key) override {
        ++reads[std::string(key)];
        return MemoryPrefs::Get(key);
    }
    bool HasKey(std::string_view key) override {
        ++reads[std::string(key)];
        return MemoryPrefs::HasKey(key);
    }
    std::map<std::string, int> reads;
};

class GlobalStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalState::ResetForTests();
        previous_ = PlayerPrefs::installed();
        PlayerPrefs::SetBackend(&prefs);
    }
    void TearDown() override {
        PlayerPrefs::SetBackend(previous_);
        GlobalState::ResetForTests();
    }
    CountingPrefs prefs;

private:
    PrefsBackend* previous_ = nullptr;
};

TEST_F(GlobalStateTest, InitialValues) {
    EXPECT_EQ(GlobalState::mode, Mode::STANDARD);
    EXPECT_EQ(GlobalState::difficulty, Difficulty::Normal);
    EXPECT_EQ(GlobalState::enemy, Enemy::Rizuzi);
    EXPECT_EQ(GlobalState::level, Level::Mansion);
    EXPECT_EQ(GlobalState::coinMultiplier, 1);
    EXPECT_EQ(GlobalState::musicVolume, 0.3f);
    EXPECT_EQ(GlobalState::newsound, 0.3f);
    EXPECT_FALSE(GlobalState::sensitivity);
    EXPECT_FALSE(GlobalState::tutorialFinished);
}

// Each cached option: its default when the store is empty, one store read for many
// reads, and a write that goes to both store and cache.
TEST_F(GlobalStateTest, CachesReadTheStoreOnceAndWriteThrough) {
    EXPECT_EQ(GlobalState::Sensitivity(), 5.0f);
    EXPECT_EQ(GlobalState::Brightness(), 0.5f);
    EXPECT_EQ(GlobalState::LastWinDay(), 0);
    EXPECT_TRUE(GlobalState::SocialNetworks());
    EXPECT_FALSE(GlobalState::DynamicJoystickEnabled());
    for (int i = 0; i < 3; ++i) {
        GlobalState::Sensitivity();
        GlobalState::Brightness();
        GlobalState::LastWinDay();
        GlobalState::SocialNetworks();
        GlobalState::DynamicJoystickEnabled();
    }
    for (auto key : {"sensitivity", "brightness", "LAST_WIN_DAY", "SOCIAL_NETWORKS", "dynamicJoystickEnabled"})
        EXPECT_EQ(prefs.reads[key], 1) << key;

    GlobalState::SetSensitivity(2.5f);
    GlobalState::SetDynamicJoystickEnabled(true);
    GlobalState::SetSocialNetworks(false);
    EXPECT_EQ(PlayerPrefs::GetFloat("sensitivity"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("dynamicJoystickEnabled"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SOCIAL_NETWORKS", 1), 0);
    prefs.reads.clear();
    EXPECT_EQ(GlobalState::Sensitivity(), 2.5f);
    EXPECT_TRUE(GlobalState::DynamicJoystickEnabled());
    EXPECT_FALSE(GlobalState::SocialNetworks());
    EXPECT_TRUE(prefs.reads.empty());
}

TEST_F(GlobalStateTest, StoredValuesAreReadWhenTheCacheIsEmpty) {
    PlayerPrefs::SetFloat("sensitivity", 2.5f);
    PlayerPrefs::SetInt("dynamicJoystickEnabled", 2);  // only 1 means true
    PlayerPrefs::SetInt("LAST_WIN_DAY", 120);
    EXPECT_EQ(GlobalState::Sensitivity(), 2.5f);
    EXPECT_FALSE(GlobalState::DynamicJoystickEnabled());
    EXPECT_EQ(GlobalState::LastWinDay(), 120);
    // A change in the store by another route is not seen until the next launch.
    PlayerPrefs::SetFloat("sensitivity", 9.0f);
    EXPECT_EQ(GlobalState::Sensitivity(), 2.5f);
}

TEST_F(GlobalStateTest, MusicVolumeStartsAtPointThreeWhateverIsStored) {
    PlayerPrefs::SetFloat("musicVolume", 0.8f);
    EXPECT_EQ(GlobalState::MusicVolume(), 0.3f);
    EXPECT_EQ(prefs.reads["musicVolume"], 0);
    GlobalState::SetMusicVolume(0.6f);
    EXPECT_EQ(PlayerPrefs::GetFloat("musicVolume"), 0.6f);
    // Next launch: the cache starts full again.
    GlobalState::ResetForTests();
    EXPECT_EQ(GlobalState::MusicVolume(), 0.3f);
    // Emptied, it falls back on the store (default 1).
    GlobalState::musicVolume.reset();
    EXPECT_EQ(GlobalState::MusicVolume(), 0.6f);
}

TEST_F(GlobalStateTest, TutorialFinishedOnAFreshInstallIsFalse) {
    GlobalState::playingFirstTime = true;
    EXPECT_FALSE(GlobalState::TutorialFinished());
    EXPECT_FALSE(PlayerPrefs::HasKey("TUTORIAL_FINISHED"));
    GlobalState::SetTutorialFinished(true);
    EXPECT_EQ(PlayerPrefs::GetInt("TUTORIAL_FINISHED"), 1);
    EXPECT_TRUE(GlobalState::TutorialFinished());
}

TEST_F(GlobalStateTest, TutorialFinishedForAnOlderPlayerWithoutTheKeyIsTrueAndStored) {
    GlobalState::playingFirstTime = false;
    EXPECT_TRUE(GlobalState::TutorialFinished());
    EXPECT_EQ(PlayerPrefs::GetInt("TUTORIAL_FINISHED"), 1);
}

TEST_F(GlobalStateTest, TutorialFinishedUsesTheStoredKeyWhenPresent) {
    PlayerPrefs::SetInt("TUTORIAL_FINISHED", 0);
    GlobalState::playingFirstTime = false;
    EXPECT_FALSE(GlobalState::TutorialFinished());
    prefs.reads.clear();
    GlobalState::TutorialFinished();
    EXPECT_TRUE(prefs.reads.empty());
}

}  // namespace
}  // namespace ocels
