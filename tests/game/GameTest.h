#pragma once
// A live engine for the game's own tests: fresh global state, memory preference stores,
// recorded analytics and sounds, a fixed calendar day, the game's scenes and level kinds
// registered, empty stand-ins for the scenes of the loading road, and a record of the
// messages that tell the player something.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/level/LevelScenes.h"
#include "engine/core/Clock.h"
#include "engine/platform/EngineServices.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/store/MemoryPrefs.h"
#include "game/GameScenes.h"
#include "game/RegisterGame.h"
#include "game/Score.h"
#include "monsters/FloorManager.h"
#include "props/Interactable.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"

#include <array>
#include <string>
#include <vector>

namespace ocels::test {

inline const std::string kMansionFile = std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level";

// What the bus carried since Listen(): objective lines, feedback lines and plain posts.
struct BusRecord {
    std::vector<std::string> objectives;
    std::vector<std::string> feedback;
    int monsterActivated = 0;
    int wins = 0;
    std::vector<Subscription> subscriptions;

    // Starts a fresh record (the bus is emptied whenever a scene loads, so call it after).
    void Listen() {
        *this = BusRecord{};
        subscriptions.emplace_back(MessageBus::AddListener<std::string>(
            Messages::OBJECTIVE, [this](const std::string& t) { objectives.push_back(t); }));
        subscriptions.emplace_back(MessageBus::AddListener<std::string>(
            Messages::FEEDBACK_LABEL, [this](const std::string& t) { feedback.push_back(t); }));
        subscriptions.emplace_back(MessageBus::AddListener(Messages::MONSTER_ACTIVATED, [this] { ++monsterActivated; }));
        subscriptions.emplace_back(MessageBus::AddListener(Messages::WIN, [this] { ++wins; }));
    }
};

class GameTest : public GameStateTest {
protected:
    static constexpr std::time_t kSomeDay = 1767000000;  // a fixed day of the year

    GameTest() {
        Random::InitState(20240611);
        RegisterGame(GamePart::Scenes);
        for (const char* road : {"PostGameAd", "Outro", "MenuLoader", "Loading"})
            if (!Engine::HasScene(road)) Engine::RegisterScene(road, [](Scene&) {});
    }

    // Builds the Mansion's file into a scene called `sceneName` (the bag rules go by the
    // scene's name); `before` runs on the built scene before its objects wake. The bus
    // record listens from the start, and the first frame runs the starts.
    Scene& LoadMansionAs(const std::string& sceneName, const std::function<void(Scene&)>& before = {}) {
        Scene& s = LoadScene(
            [before](Scene& sc) {
                ASSERT_TRUE(LevelScenes::Load(kMansionFile, sc));
                if (before) before(sc);
            },
            sceneName);
        bus.Listen();
        Frames(1);
        return s;
    }

    std::vector<GameObject*> ActiveBags() { return scene().FindGameObjectsWithTag("MoneyBag"); }
    std::array<int, 3> BagsPerFloor() {
        std::array<int, 3> n{};
        for (GameObject* bag : ActiveBags()) ++n[FloorManager::Instance().GetFloor(bag->transform.position())];
        return n;
    }
    static std::string L(const char* term) { return Localization::Get(term); }
    RecordingAudioBackend& sounds() { return *Audio::recorder(); }

    ScopedMemoryPrefs prefs;
    FakeAnalytics analytics;
    // The game's services for the test's lifetime: the stores and the analytics above, the
    // placeholder ads and the interface network check, a fixed calendar day.
    ScopedEngineServices services{{&prefs.plain, &prefs.secure, &analytics, nullptr, nullptr, kSomeDay}};
    BusRecord bus;
};

}  // namespace ocels::test
