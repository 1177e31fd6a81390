#pragma once
// The Mansion with some of its monsters awake and the player placed, for the benchmarks
// that measure whole frames (bench_monster_bench, bench_mansion_frames).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/store/DataFolder.h"
#include "game/GameScenes.h"
#include "game/PlayerKinds.h"
#include "monsters/MonsterBehaviours.h"
#include "monsters/MonsterKinds.h"
#include "monsters/MonsterRoster.h"
#include "monsters/RizuziManager.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/TempDir.h"

#include <string>
#include <vector>

namespace ocels::bench {

using State = EnemyParent::State;

// Rizuzi with a hand on its state, so a run can keep it in one phase of its machine.
class BenchRizuzi : public RizuziManager {
public:
    void Resume(State s) {
        state = s;
        StopCoroutine(mainLoop);
        mainLoop = StartCoroutine(MainLoop());
    }
};

constexpr float kDt = 1.0f / 60.0f;

// Where the runs stand: the player in the ballroom's west half with the monsters 9.5 m east
// of it, between the pillars and short of the cellar stair; or the player out of the way in
// an attic corner.
const glm::vec3 kBallroomPlayer{15.5f, 0.0f, 18.5f};
const glm::vec3 kBallroomMonster{25.0f, 0.0f, 18.5f};
const glm::vec3 kAtticCorner{1.0f, 6.8f, 23.0f};

// The Mansion with `awake` of its roster objects woken (every kind runs a monster's state
// machine, so more monsters make the cost of one stand out of the frame's noise).
struct Mansion {
    test::TempDir data{"ocels-monster-bench"};
    Engine engine;
    std::vector<BenchRizuzi*> monsters;

    Mansion(int awake, const glm::vec3& player) {
        Log::SetConsoleLevel(Log::Level::Error);
        DataFolder::SetOverride(data.path());
        GlobalState::ResetForTests();
        GlobalState::enemy = awake > 0 ? Enemy::Rizuzi : Enemy::Sandbox;
        GameScenes::Register();
        RegisterPlayerKinds();
        MonsterKinds::Register();
        MonsterBehaviours::Register("Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<BenchRizuzi>(); });
        LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level");
        engine.LoadSceneNow("Mansion");
        for (const MonsterKind& kind : MonsterRoster::Kinds()) {
            if (static_cast<int>(monsters.size()) == awake) break;
            GameObject* o = engine.activeScene()->FindIncludingInactive(kind.objectName);
            o->SetActive(true);
            monsters.push_back(o->GetComponent<BenchRizuzi>());
        }
        engine.RunFrames(2, kDt);
        PlayerManager::Instance().Player()->GetComponent<FirstPersonController>()->SetPosition(player);
        MessageBus::Post(Messages::MONSTER_ACTIVATED);
        for (size_t i = 0; i < monsters.size(); ++i) Send(*monsters[i], i);
        engine.RunFrames(30, kDt);
    }
    ~Mansion() {
        MonsterBehaviours::Register("Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<RizuziManager>(); });
        DataFolder::SetOverride({});
    }
    // Every monster chasing the player across the ballroom.
    void StartChase() {
        for (BenchRizuzi* r : monsters) r->Resume(State::Chasing);
    }
    // After a frame of the chase: a monster that stopped chasing, or came within 5 m of
    // the player, is put back across the room. Returns how many were chasing.
    int KeepChasing() {
        int chasing = 0;
        for (size_t i = 0; i < monsters.size(); ++i) {
            BenchRizuzi& r = *monsters[i];
            chasing += r.CurrentState() == State::Chasing ? 1 : 0;
            if (r.CurrentState() != State::Chasing || glm::distance(r.transform().position(), kBallroomPlayer) < 5.0f) {
                Send(r, i);
                r.Resume(State::Chasing);
            }
        }
        return chasing;
    }
    // Puts monster `i` back on its spot across the ballroom.
    static void Send(BenchRizuzi& m, size_t i) {
        m.agent->Warp(kBallroomMonster + glm::vec3(0.0f, 0.0f, 0.3f * static_cast<float>(i % 5) - 0.6f));
    }
};

}  // namespace ocels::bench
