#include "engine/core/GameObject.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SecurePrefs.h"
#include "rules/EncryptedValuesManager.h"
#include "rules/GlobalState.h"
#include "storage/StoredKeys.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

#include <functional>

namespace ocels {
namespace {

class EncryptedValuesManagerTest : public test::GameStateTest {
protected:

    // A scene with the manager on an object of its own, as the start-up scene has it.
    EncryptedValuesManager& Launch() {
        LoadScene([](Scene& s) { s.CreateObject("Managers").AddComponent<EncryptedValuesManager>(); });
        return EncryptedValuesManager::Instance();
    }

    ScopedMemoryPrefs prefs;
};

TEST_F(EncryptedValuesManagerTest, StartUpLoadReadsTheFirstRunMarkerFromTheProtectedStore) {
    struct Case {
        const char* name;
        std::function<void()> store;
        bool playingFirstTime;
    };
    const Case cases[] = {
        {"fresh install", [] {}, true},
        {"marker 1", [] { SecurePrefs::SetInt(StoredKeys::PLAYING_FIRST_TIME, 1); }, true},
        {"marker 0", [] { SecurePrefs::SetInt(StoredKeys::PLAYING_FIRST_TIME, 0); }, false},
        {"marker 2", [] { SecurePrefs::SetInt(StoredKeys::PLAYING_FIRST_TIME, 2); }, false},
        // Only the protected store counts.
        {"plain marker 0", [] { PlayerPrefs::SetInt(StoredKeys::PLAYING_FIRST_TIME, 0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prefs.plain.DeleteAll();
        prefs.secure.DeleteAll();
        c.store();
        GlobalState::playingFirstTime = !c.playingFirstTime;
        const auto stored = prefs.secure.values();
        Launch();
        EXPECT_EQ(GlobalState::playingFirstTime, c.playingFirstTime);
        EXPECT_EQ(prefs.secure.values(), stored) << "the load only reads";
    }
}

TEST_F(EncryptedValuesManagerTest, OnlyTheFirstEnableLoads) {
    auto& manager = Launch();
    ASSERT_TRUE(GlobalState::playingFirstTime);
    // The consent screen settles the flag; turning the manager off and on must not undo it.
    GlobalState::playingFirstTime = false;
    manager.SetEnabled(false);
    manager.SetEnabled(true);
    manager.gameObject().SetActive(false);
    manager.gameObject().SetActive(true);
    EXPECT_FALSE(GlobalState::playingFirstTime);
}

TEST_F(EncryptedValuesManagerTest, InstanceInASceneWithoutOneCreatesItAndLoads) {
    LoadScene();
    GlobalState::playingFirstTime = false;
    EncryptedValuesManager::Instance();
    EXPECT_NE(scene().Find("EncryptedValuesManager"), nullptr);
    EXPECT_TRUE(GlobalState::playingFirstTime);
}

// The first run and the tutorial flag meet here: the start-up load decides how a missing
// "TUTORIAL_FINISHED" is read.
TEST_F(EncryptedValuesManagerTest, FreshInstallHasNotFinishedTheTutorialButAnOldPlayerHas) {
    Launch();
    EXPECT_FALSE(GlobalState::TutorialFinished());
    EXPECT_FALSE(PlayerPrefs::HasKey(StoredKeys::TUTORIAL_FINISHED));

    test::ResetProcessState();
    SecurePrefs::SetInt(StoredKeys::PLAYING_FIRST_TIME, 0);
    Launch();
    EXPECT_TRUE(GlobalState::TutorialFinished());
    EXPECT_EQ(PlayerPrefs::GetInt(StoredKeys::TUTORIAL_FINISHED, -1), 1);
}

}  // namespace
}  // namespace ocels
