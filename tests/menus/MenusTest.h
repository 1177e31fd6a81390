#pragma once
// A live engine for the menus' tests: fresh global state and flags, memory preference
// stores, recorded analytics, an in-memory owned-items list (the menu's store takes over while it runs), a data
// folder of its own, the real loading screens and
// menu scenes, and empty stand-ins (one object named after the scene) for the levels and
// result screens the road leads to.
#include "economy/OwnedItems.h"
#include "economy/StreakManager.h"
#include "engine/core/Localization.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/store/DataFolder.h"
#include "engine/store/MemoryPrefs.h"
#include "engine/store/PlayerPrefs.h"
#include "game/RegisterGame.h"
#include "menus/LoadingScreens.h"
#include "menus/MenuScenes.h"
#include "menus/PostGameAd.h"
#include "rules/GlobalState.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <string>

namespace ocels::test {

class MenusTest : public GameStateTest {
protected:
    void SetUp() override {
        Log::SetConsoleLevel(Log::Level::Error);
        Localization::Load(Localization::AssetsDir() + "/i18n/en.json");
        PostGameAd::ResetFlagsForTests();
        OwnedItems::SetCurrent(&owned);
        // The menu's store and choices keep save files: each test starts without any.
        DataFolder::SetOverride(data.path());
        RegisterGame(GamePart::Menus);
        for (const char* name : {"Win", "Mansion", "FOREST", "Factory", "Prison", "Hospital"}) Stub(name);
        // A player who has been to the menu today already: the daily streak pays nothing
        // more, so the coins a test counts are its own (the streak's tests clear this).
        PlayerPrefs::SetString("LAST_TIME_PLAY", StreakManager::ShortDate(StreakManager::Today()));
    }
    void TearDown() override {
        OwnedItems::SetCurrent(nullptr);
        DataFolder::SetOverride({});
        for (const auto& entry : PostGameAd::Entries()) LoadingScreens::SetContentLoader(entry.level, nullptr);
    }
    // A stand-in scene: one object named after it.
    static void Stub(const std::string& name) {
        Engine::RegisterScene(name, [name](Scene& s) { s.CreateObject(name); });
    }
    const std::string& Active() const { return engine.activeSceneName(); }
    template <class T>
    T& Find() {
        T* c = scene().FindObjectOfType<T>(true);
        EXPECT_NE(c, nullptr);
        return *c;
    }

    TempDir data{"ocels-menus"};
    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    MemoryOwnedItems owned;
};

}  // namespace ocels::test
