#pragma once
// Monster tests on real level geometry: a hall level built by the level builder with
// the player rig, the roster and every monster kind, stepped at a fixed 1/60 s. The
// selection and the audio package start fresh for each test; the screen fader's wanted
// state is recorded as it changes.
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelBuilder.h"
#include "engine/level/LevelKinds.h"
#include "engine/level/LevelParser.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/store/DataFolder.h"
#include "game/PlayerKinds.h"
#include "game/RegisterGame.h"
#include "monsters/MonsterBehaviours.h"
#include "monsters/MonsterKinds.h"
#include "monsters/RizuziManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameStateTest.h"
#include "tests/support/ScreenFadeRecorder.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace ocels::test {

// Rizuzi with a handle on its state, so a test can start it mid-machine.
class ProbeRizuzi : public RizuziManager {
public:
    void ForceState(State s) { state = s; }
    void ForceActive() { isActive = true; }
    void RestartMainLoop() {
        StopCoroutine(mainLoop);
        mainLoop = StartCoroutine(MainLoop());
    }
};

class MonsterTest : public GameStateTest {
protected:
    static inline const std::string kHall = std::string(OCELS_SOURCE_DIR) + "/tests/monsters/data/hall.level";

    MonsterTest() {
        DataFolder::SetOverride(dataDir.path());
        RegisterGame(GamePart::Player | GamePart::Monsters);
        MonsterBehaviours::Register("Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<ProbeRizuzi>(); });
    }
    ~MonsterTest() override {
        MonsterBehaviours::Register("Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<RizuziManager>(); });
        DataFolder::SetOverride({});
    }

    // Builds the hall (after `edit` has changed its text, when given) as the active scene.
    Scene& LoadHall(const std::function<void(std::string&)>& edit = {}) {
        std::ifstream in(kHall);
        std::stringstream text;
        text << in.rdbuf();
        std::string level = text.str();
        if (edit) edit(level);
        return LoadScene([level](Scene& s) {
            auto data = std::make_shared<LevelData>(LevelParser::ParseText(level, kHall));
            const LevelBuildReport& report = LevelBuilder::Build(data, s);
            for (const auto& e : report.errors) ADD_FAILURE() << e.ToString();
        }, "MonsterHall");
    }

    GameObject& Object(std::string_view name) {
        GameObject* o = scene().FindIncludingInactive(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    ProbeRizuzi& Rizuzi() { return *Object("Enemy_Rizuzi").GetComponent<ProbeRizuzi>(); }
    GameObject& Player() { return Object("Player"); }
    Transform& Heart() { return Object("Heart").transform; }

    // Stands the player with its feet at (x, 0, z), stopped.
    void PlacePlayer(float x, float z) {
        if (auto* c = Player().GetComponent<FirstPersonController>()) c->SetPosition({x, 0.0f, z});
        else Player().transform.SetPosition({x, 0.0f, z});
        Physics::SyncTransforms();
    }
    // Puts the monster's agent at (x, 0, z) at once, facing +x.
    void PlaceMonster(EnemyParent& m, float x, float z) {
        m.agent->Warp({x, 0.0f, z});
        m.transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        Physics::SyncTransforms();
    }
    // Wakes the monster and stands it at (x, 0, z).
    void Wake(EnemyParent& m, float x, float z) {
        MessageBus::Post(Messages::MONSTER_ACTIVATED);
        PlaceMonster(m, x, z);
    }
    // Steps frames until `done` holds or `seconds` pass; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float end = Time::time() + seconds; Time::time() < end;) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    bool RunUntilState(EnemyParent& m, EnemyParent::State s, float seconds) {
        return RunUntil([&] { return m.CurrentState() == s; }, seconds);
    }

    // Counts posts of a message kind with no parameter, and records bool posts.
    void Count(Messages kind, int& n) { subs.emplace_back(MessageBus::AddListener(kind, [&n] { ++n; })); }
    void Record(Messages kind, std::vector<bool>& values) {
        subs.emplace_back(MessageBus::AddListener<bool>(kind, [&values](bool v) { values.push_back(v); }));
    }

    TempDir dataDir{"ocels-monsters"};
    ScreenFadeRecorder fadeRecorder{engine};
    std::vector<ScreenFadeRecorder::Fade>& fades = fadeRecorder.fades;
    std::vector<Subscription> subs;
};

}  // namespace ocels::test
