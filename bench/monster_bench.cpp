// The monster's cost in the Mansion: one sight ray, a whole frame while Rizuzi patrols
// and while it chases (its tasks, the sight ray every 0.1 s, the agent's walk and path
// requests), against the same frame with no monster awake; the frame with each kind of
// the roster chasing on its own; and the Halloween pumpkins and Charlie's portal travel.
//
// OCELS_BENCH_FRAMES=N runs every benchmark for exactly N frames, so that instruction
// counts can be taken as the difference of two runs under callgrind (say 1300 and 300
// frames: the difference over 1000 is one frame).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/level/LevelScenes.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/store/DataFolder.h"
#include "game/RegisterGame.h"
#include "monsters/CharlieManager.h"
#include "monsters/DogManager.h"
#include "monsters/MonsterBehaviours.h"
#include "monsters/MonsterRoster.h"
#include "monsters/RizuziManager.h"
#include "monsters/RunningPumpkinFSM.h"
#include "player/PlayerManager.h"
#include "props/MonsterPropKinds.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"
#include "tests/support/TempDir.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace ocels {
namespace {

using State = EnemyParent::State;

// A monster with a hand on its state, so a run can keep it in one phase of its machine.
class BenchMonster {
public:
    virtual ~BenchMonster() = default;
    virtual void Resume(State s) = 0;
    virtual EnemyParent& Monster() = 0;
};

template <class M>
class Bench : public M, public BenchMonster {
public:
    void Resume(State s) override {
        this->state = s;
        this->StopCoroutine(this->mainLoop);
        this->mainLoop = this->StartCoroutine(this->MainLoop());
    }
    EnemyParent& Monster() override { return *this; }
};

void RegisterBenchBehaviours() {
    MonsterBehaviours::Register("Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<Bench<RizuziManager>>(); });
    MonsterBehaviours::Register("Charlie", [](GameObject& o) -> EnemyParent& { return o.AddComponent<Bench<CharlieManager>>(); });
    MonsterBehaviours::Register("Dog", [](GameObject& o) -> EnemyParent& { return o.AddComponent<Bench<DogManager>>(); });
}

void RegisterGameBehaviours() {
    MonsterBehaviours::Register("Rizuzi", [](GameObject& o) -> EnemyParent& { return o.AddComponent<RizuziManager>(); });
    MonsterBehaviours::Register("Charlie", [](GameObject& o) -> EnemyParent& { return o.AddComponent<CharlieManager>(); });
    MonsterBehaviours::Register("Dog", [](GameObject& o) -> EnemyParent& { return o.AddComponent<DogManager>(); });
}

BenchMonster* AsBench(GameObject& o) { return dynamic_cast<BenchMonster*>(o.GetComponent<EnemyParent>()); }

// Exactly OCELS_BENCH_FRAMES iterations when it is set.
void Frames(benchmark::internal::Benchmark* b) {
    if (const char* n = std::getenv("OCELS_BENCH_FRAMES")) b->Iterations(std::max(1, std::atoi(n)));
}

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
    std::vector<BenchMonster*> monsters;

    // `awake` of the roster's objects in order, or with `only` the one kind alone.
    Mansion(int awake, const glm::vec3& player, const MonsterKind* only = nullptr, Mode mode = Mode::STANDARD) {
        Log::SetConsoleLevel(Log::Level::Error);
        DataFolder::SetOverride(data.path());
        GlobalState::ResetForTests();
        GlobalState::mode = mode;
        GlobalState::enemy = only ? only->enemy : awake > 0 ? Enemy::Rizuzi : Enemy::Sandbox;
        RegisterGame(GamePart::Scenes | GamePart::Player | GamePart::Monsters);
        MonsterPropKinds::Register();
        RegisterBenchBehaviours();
        LevelScenes::RegisterFile(std::string(OCELS_SOURCE_DIR) + "/levels/Mansion.level");
        engine.LoadSceneNow("Mansion");
        for (const MonsterKind& kind : MonsterRoster::Kinds()) {
            if (static_cast<int>(monsters.size()) == awake) break;
            if (only && &kind != only) continue;
            GameObject* o = engine.activeScene()->FindIncludingInactive(kind.objectName);
            o->SetActive(true);
            monsters.push_back(AsBench(*o));
        }
        engine.RunFrames(2, kDt);
        PlayerManager::Instance().Player()->GetComponent<FirstPersonController>()->SetPosition(player);
        MessageBus::Post(Messages::MONSTER_ACTIVATED);
        for (size_t i = 0; i < monsters.size(); ++i) Send(*monsters[i], i);
        engine.RunFrames(30, kDt);
    }
    ~Mansion() {
        RegisterGameBehaviours();
        DataFolder::SetOverride({});
    }
    // Puts monster `i` back on its spot across the ballroom.
    static void Send(BenchMonster& m, size_t i) {
        m.Monster().agent->Warp(kBallroomMonster + glm::vec3(0.0f, 0.0f, 0.3f * static_cast<float>(i % 5) - 0.6f));
    }
};

// One sight ray across the ballroom to the player, and one that a wall stops.
void BM_SightRay(benchmark::State& state) {
    Mansion m(1, state.range(0) ? kBallroomPlayer : kAtticCorner);
    Mansion::Send(*m.monsters[0], 2);
    Physics::SyncTransforms();
    bool seen = false;
    EnemyParent& monster = m.monsters[0]->Monster();
    if (monster.RaycastPlayer() != (state.range(0) != 0)) state.SkipWithError("the ray's premise does not hold");
    for (auto _ : state) benchmark::DoNotOptimize(seen = monster.RaycastPlayer());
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
        for (BenchMonster* r : m.monsters)
            if (r->Monster().CurrentState() != State::Patrolling) {
                ++resets;
                r->Resume(State::Patrolling);
            }
    }
    state.counters["resets"] = resets;
}
BENCHMARK(BM_MansionFramePatrolling)->Arg(0)->Arg(1)->Arg(15)->ArgName("monsters")->Apply(Frames);

// A whole headless frame while the monsters chase the player across the ballroom: a sight
// ray and a new destination every 0.1 s each. Before one can reach the player it is put
// back across the room. 0 monsters is the frame with the player there and nobody chasing.
// Keeps every monster of `m` chasing the player across the ballroom, one frame at a time.
void Chase(benchmark::State& state, Mansion& m) {
    for (BenchMonster* r : m.monsters) r->Resume(State::Chasing);
    long chasing = 0, samples = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        for (size_t i = 0; i < m.monsters.size(); ++i) {
            BenchMonster& r = *m.monsters[i];
            ++samples;
            const bool on = r.Monster().CurrentState() == State::Chasing;
            chasing += on ? 1 : 0;
            if (!on || glm::distance(r.Monster().transform().position(), kBallroomPlayer) < 5.0f) {
                Mansion::Send(r, i);
                r.Resume(State::Chasing);
            }
        }
    }
    if (!m.monsters.empty() && chasing * 2 < samples) state.SkipWithError("the monsters did not keep chasing");
    state.counters["chasingShare"] = samples ? static_cast<double>(chasing) / static_cast<double>(samples) : 0.0;
}

void BM_MansionFrameChasing(benchmark::State& state) {
    Mansion m(static_cast<int>(state.range(0)), kBallroomPlayer);
    Chase(state, m);
}
BENCHMARK(BM_MansionFrameChasing)->Arg(0)->Arg(1)->Arg(15)->ArgName("monsters")->Apply(Frames);

// The frame with one kind of the roster chasing, by its place in the roster (0 Rizuzi,
// 1 Charlie, 2 the Dog, 3 to 14 the others), woken as its selection wakes it.
void BM_MansionFrameKindChasing(benchmark::State& state) {
    const MonsterKind& kind = MonsterRoster::Kinds()[static_cast<size_t>(state.range(0))];
    state.SetLabel(std::string(kind.objectName));
    Mansion m(1, kBallroomPlayer, &kind);
    Chase(state, m);
}
BENCHMARK(BM_MansionFrameKindChasing)->DenseRange(0, 14)->ArgName("kind")->Apply(Frames);

// Charlie on patrol: walking to its portals, fading through them and out of others (the
// player out of its way in an attic corner). Against BM_MansionFramePatrolling/monsters:0
// this is one portal walker's cost.
void BM_MansionFramePortalWalker(benchmark::State& state) {
    Mansion m(1, kAtticCorner, MonsterRoster::ForEnemy(Enemy::Charlie));
    auto& charlie = static_cast<CharlieManager&>(m.monsters[0]->Monster());
    long travelling = 0, frames = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        ++frames;
        travelling += charlie.Travelling() ? 1 : 0;
        if (charlie.CurrentState() != State::Patrolling) m.monsters[0]->Resume(State::Patrolling);
    }
    state.counters["travellingShare"] = frames ? static_cast<double>(travelling) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_MansionFramePortalWalker)->Apply(Frames);

// A Halloween game without a monster: the Mansion's pumpkins spin where they wait for the
// player, who stands in an attic corner, far from them all (0: the same frame in a
// Standard game, where they are gone). The difference over the count is one waiting
// pumpkin's cost.
void BM_MansionFramePumpkins(benchmark::State& state) {
    const bool halloween = state.range(0) != 0;
    Mansion m(0, kAtticCorner, nullptr, halloween ? Mode::HALLOWEEN : Mode::STANDARD);
    std::vector<RunningPumpkinFSM*> pumpkins = m.engine.activeScene()->FindObjectsOfType<RunningPumpkinFSM>();
    long waiting = 0, samples = 0;
    for (auto _ : state) {
        m.engine.Step(kDt);
        for (RunningPumpkinFSM* p : pumpkins) {
            ++samples;
            waiting += p->CurrentState() == RunningPumpkinFSM::State::WaitingForPlayer ? 1 : 0;
        }
    }
    if (halloween && waiting != samples) state.SkipWithError("a pumpkin stopped waiting");
    state.counters["pumpkins"] = static_cast<double>(pumpkins.size());
}
BENCHMARK(BM_MansionFramePumpkins)->Arg(0)->Arg(1)->ArgName("halloween")->Apply(Frames);

}  // namespace
}  // namespace ocels

BENCHMARK_MAIN();
