#pragma once
// Props tests on real level geometry: a small two-room level (or the Mansion) built with
// the player rig, the monsters and every prop kind, stepped at a fixed 1/60 s; the
// selection, the audio package, the journal's stored unlocks and the lock start fresh for each test.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelParser.h"
#include "engine/level/LevelScenes.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/store/DataFolder.h"
#include "game/PlayerKinds.h"
#include "game/RegisterGame.h"
#include "monsters/MonsterKinds.h"
#include "props/Interactable.h"
#include "props/InteractionManager.h"
#include "props/PropKinds.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ocels::test {

// Stands in for what furniture holds (a bag, a potion): counts the taps that reach it.
class CountingProp : public Interactable {
    OCELS_COMPONENT(CountingProp)
public:
    void Clicked() override {
        ++uses;
        InteractionEnd();
    }
    int uses = 0;
};

class PropTest : public GameStateTest {
protected:
    static inline const std::string kRooms = std::string(OCELS_SOURCE_DIR) + "/tests/props/data/rooms.level";
    static inline const std::string kMansion = std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level";

    PropTest() {
        DataFolder::SetOverride(dataDir.path());
        Interactable::InteractionEnd();
        Random::InitState(777);
        RegisterGame(GamePart::Player | GamePart::Monsters | GamePart::Props);
    }
    ~PropTest() override {
        Interactable::InteractionEnd();
        DataFolder::SetOverride({});
    }

    static std::string ReadRooms() {
        std::ifstream in(kRooms);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Builds the two rooms (after `edit` has changed the text, when given), records the
    // bus, and runs the first frame.
    Scene& LoadRooms(const std::function<void(std::string&)>& edit = {}) {
        std::string level = ReadRooms();
        if (edit) edit(level);
        Scene& s = LoadScene([level](Scene& sc) {
            auto data = std::make_shared<LevelData>(LevelParser::ParseText(level, kRooms));
            const LevelBuildReport& report = LevelBuilder::Build(data, sc);
            for (const auto& e : report.errors) ADD_FAILURE() << e.ToString();
            sc.FindIncludingInactive("PlayerCamera")->AddComponent<Camera>();
        }, "PropRooms");
        Listen();
        Frames(1);
        return s;
    }
    Scene& LoadMansion() {
        Scene& s = LoadScene([](Scene& sc) {
            EXPECT_TRUE(LevelScenes::Load(kMansion, sc));
            if (auto* eyes = sc.FindIncludingInactive("PlayerCamera")) eyes->AddComponent<Camera>();
        }, "Mansion");
        Listen();
        Frames(1);
        return s;
    }

    GameObject& Object(std::string_view name) {
        GameObject* o = scene().FindIncludingInactive(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    template <class T>
    T& Prop(std::string_view name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no such prop on " + std::string(name));
        return *c;
    }

    // Stands the player with its feet at `feet`, stopped.
    void PlacePlayer(const glm::vec3& feet) {
        GameObject& p = Object("Player");
        if (auto* c = p.GetComponent<FirstPersonController>()) c->SetPosition(feet);
        else p.transform.SetPosition(feet);
        Physics::SyncTransforms();
    }
    // Puts the camera `away` from `target`, looking at it, and taps the middle of the screen
    // (after the debounce of the last tap has passed).
    void TapAt(const glm::vec3& target, const glm::vec3& away) {
        TapAt([target] { return target; }, away);
    }
    // The same at a target taken once the wait is over (a prop that moves meanwhile).
    void TapAt(const std::function<glm::vec3()>& targetThen, const glm::vec3& away) {
        Seconds(0.3f);
        const glm::vec3 target = targetThen();
        Transform& camera = Object("PlayerCamera").transform;
        GameObject& player = Object("Player");
        player.transform.SetPosition(target + away - (camera.position() - player.transform.position()));
        camera.LookAt(target, std::abs(away.y) > 0.9f * glm::length(away) ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0));
        Physics::SyncTransforms();
        InteractionManager::Instance().HandleTouches({TouchPoint{{0.5f, 0.5f}, true}});
    }
    // Taps a prop's middle from `away`.
    void TapProp(std::string_view name, const glm::vec3& away, const glm::vec3& aimOffset = glm::vec3(0.0f)) {
        TapAt(Object(name).transform.position() + aimOffset, away);
    }

    void Listen() {
        feedback.clear();
        subs.clear();
        subs.emplace_back(MessageBus::AddListener<std::string>(
            Messages::FEEDBACK_LABEL, [this](const std::string& t) { feedback.push_back(t); }));
        subs.emplace_back(MessageBus::AddListener<std::string>(
            Messages::DOOR_DETECTED, [this](const std::string& t) { doorReports.push_back(t); }));
    }
    static size_t Played(std::string_view group, std::string_view variation = {}) {
        return Audio::recorder()->CountPlays(group, variation);
    }
    static std::string L(const char* term) { return Localization::Get(term); }

    TempDir dataDir{"ocels-props"};
    std::vector<std::string> feedback;
    std::vector<std::string> doorReports;
    std::vector<Subscription> subs;
};

}  // namespace ocels::test
