// The monster's cost in the Mansion: one sight ray, a whole frame while Rizuzi patrols
// and while it chases (its tasks, the sight ray every 0.1 s, the agent's walk and path
// requests), against the same frame with no monster awake.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/store/DataFolder.h"
#include "game/RegisterGame.h"
#include "monsters/MonsterBehaviours.h"
#include "monsters/MonsterRoster.h"
#include "monsters/RizuziManager.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

namespace ocels {
namespace {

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
        RegisterGame(GamePart::Scenes | GamePart::Player | GamePart::Monsters);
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
    // Puts monster `i` back on its spot across the ballroom.
    static void Send(BenchRizuzi& m, size_t i) {
        m.agent->Warp(kBallroomMonster + glm::vec3(0.0f, 0.0f, 0.3f * static_cast<float>(i % 5) - 0.6f));
    }
};

// One sight ray across the ballroom to the player, and one that a wall stops.
void BM_SightRay(benchmark::State& state) {
    Mansion m(1, state.range(0) ? kBallroomPlayer : kAtticCorner);
    Mansion::Send(*m.monsters[0], 2);
    Physics::SyncTransforms();
    bool seen = false;
    if (m.monsters[0]->RaycastPlayer() != (state.range(0) != 0)) state.SkipWithError("the ray's premise does not hold");
    for (auto _ : state) benchmark::DoNotOptimize(seen = m.monsters[0]->RaycastPlayer());
    state.counters["seen"] = seen;
}
BENCHMARK(BM_SightRay)->Arg(1)->Arg(0)->ArgName("inView");

// A whole headless frame while the monsters patrol the Mansion's nodes and look every
// 0.1 s; 0 monsters is the frame without them. The player waits in an attic corner; a
// monster that finds it anyway is sent back to patrolling.
void BM_MansionFramePatrolling(benchmark::State& state) {
    Mansion m(static_cast<int>(state.range(0)), kAtticCorner);
    int resets = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        for (BenchRizuzi* r : m.monsters)
            if (r->CurrentState() != State::Patrolling) {
                ++resets;
                r->Resume(State::Patrolling);
            }
    }
    state.counters["resets"] = resets;
}
BENCHMARK(BM_MansionFramePatrolling)->Arg(0)->Arg(1)->Arg(15)->ArgName("monsters");

// A whole headless frame while the monsters chase the player across the ballroom: a sight
// ray and a new destination every 0.1 s each. Before one can reach the player it is put
// back across the room. 0 monsters is the frame with the player there and nobody chasing.
void BM_MansionFrameChasing(benchmark::State& state) {
    Mansion m(static_cast<int>(state.range(0)), kBallroomPlayer);
    for (BenchRizuzi* r : m.monsters) r->Resume(State::Chasing);
    long chasing = 0, samples = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        for (size_t i = 0; i < m.monsters.size(); ++i) {
            BenchRizuzi& r = *m.monsters[i];
            ++samples;
            chasing += r.CurrentState() == State::Chasing ? 1 : 0;
            if (r.CurrentState() != State::Chasing || glm::distance(r.transform().position(), kBallroomPlayer) < 5.0f) {
                Mansion::Send(r, i);
                r.Resume(State::Chasing);
            }
        }
    }
    if (!m.monsters.empty() && chasing * 2 < samples) state.SkipWithError("the monsters did not keep chasing");
    state.counters["chasingShare"] = samples ? static_cast<double>(chasing) / static_cast<double>(samples) : 0.0;
}
BENCHMARK(BM_MansionFrameChasing)->Arg(0)->Arg(1)->Arg(15)->ArgName("monsters");

}  // namespace
}  // namespace ocels

BENCHMARK_MAIN();
