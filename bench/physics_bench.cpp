// Costs of the physics and navigation layer on the shared benchmark scene
// (bench/data/peer-scene.json): 162 static boxes over three floors joined by ramps.
// BM_TapSphereCastRawBullet is the same tap on the same boxes in a bare Bullet collision
// world, the figure the engine's own query is held against.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>

using namespace ocels;

namespace {

glm::vec3 vec(const nlohmann::json& j) { return {j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>()}; }

struct Ray {
    glm::vec3 origin, direction;
};

// The building's boxes and the player's capsule in Bullet alone.
struct RawBullet {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    void Add(std::unique_ptr<btCollisionShape> shape, const btTransform& pose) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shape.get());
        o->setWorldTransform(pose);
        world.addCollisionObject(o.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(o));
    }
    void AddBox(const glm::vec3& center, const glm::vec3& size, const glm::mat3& basis) {
        glm::quat q = glm::normalize(glm::quat_cast(basis));
        Add(std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f),
            btTransform(btQuaternion(q.x, q.y, q.z, q.w), btVector3(center.x, center.y, center.z)));
    }
    void AddPlayer(const glm::vec3& middle) {
        Add(std::make_unique<btCapsuleShape>(0.35f, 1.1f), btTransform(btQuaternion::getIdentity(), btVector3(middle.x, middle.y, middle.z)));
    }
    ~RawBullet() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
};

// The scene once per process: an engine, the boxes as colliders, the player's capsule
// and the navigation mesh.
struct BenchScene {
    RawBullet raw;
    Engine engine;
    NavMeshSource source;
    NavMeshBuildSettings settings;
    std::vector<Ray> rays;
    glm::vec3 pathFrom{0.0f}, pathTo{0.0f}, monsterEye{0.0f}, playerChest{0.0f};

    BenchScene() {
        Log::SetConsoleLevel(Log::Level::Warn);
        std::ifstream in(std::string(OCELS_SOURCE_DIR) + "/bench/data/peer-scene.json");
        if (!in) throw std::runtime_error("bench/data/peer-scene.json is missing");
        nlohmann::json j = nlohmann::json::parse(in);
        for (auto& b : j.at("boxes"))
            source.AddBox(vec(b.at("center")), vec(b.at("size")), vec(b.at("basis_x")), vec(b.at("basis_y")),
                          vec(b.at("basis_z")));
        for (auto& b : j.at("boxes"))
            raw.AddBox(vec(b.at("center")), vec(b.at("size")),
                       glm::mat3(vec(b.at("basis_x")), vec(b.at("basis_y")), vec(b.at("basis_z"))));
        pathFrom = vec(j.at("path_across").at(0));
        pathTo = vec(j.at("path_across").at(1));
        glm::vec3 monster = vec(j.at("monster_start"));
        glm::vec3 player = vec(j.at("player_loop").at(0));
        raw.AddPlayer(player + glm::vec3(0, 0.9f, 0));
        monsterEye = monster + glm::vec3(0, 1.6f, 0);
        playerChest = player + glm::vec3(0, 1.4f, 0);
        settings.agentRadius = 0.4f;
        settings.agentHeight = 1.8f;
        settings.agentMaxClimb = 0.4f;
        settings.agentMaxSlope = 45.0f;
        settings.cellSize = 0.25f;
        settings.cellHeight = 0.2f;
        const float floors[3] = {0, 4, 8};
        for (int k = 0; k < 1000; ++k) {
            float y = floors[k % 3];
            glm::vec3 o(1 + std::fmod(12.345f * k, 38.0f), y + 1.6f, 1 + std::fmod(7.891f * k, 28.0f));
            float a = 2.39996f * static_cast<float>(k);
            rays.push_back({o, {std::cos(a), 0, std::sin(a)}});
        }

        Engine::RegisterScene("PhysicsBench", [this, boxes = j.at("boxes"), player](Scene& s) {
            for (auto& b : boxes) {
                GameObject& o = s.CreateObject("Box");
                o.transform.localPosition = vec(b.at("center"));
                o.transform.localRotation =
                    glm::normalize(glm::quat_cast(glm::mat3(vec(b.at("basis_x")), vec(b.at("basis_y")), vec(b.at("basis_z")))));
                o.AddComponent<BoxCollider>(vec(b.at("size")));
            }
            GameObject& p = s.CreateObject("Player");
            p.layer = Layers::LocalPlayer;
            p.transform.localPosition = player;
            p.AddComponent<CapsuleCollider>(0.35f, 1.8f, glm::vec3(0, 0.9f, 0));
            s.System<NavMesh>().Build(source, settings);
        });
        engine.LoadSceneNow("PhysicsBench");
        engine.RunFrames(2);
        // The first query of a scene builds its query trees: not a cost of any one query.
        Physics::Raycast(glm::vec3(0.0f), glm::vec3(0, -1, 0), 1.0f);
    }
    Scene& scene() { return *engine.activeScene(); }
};

BenchScene& bench() {
    static auto s = std::make_unique<BenchScene>();
    return *s;
}

const LayerMask kSight = LayerMask::GetMask("Default", "LocalPlayer");

}  // namespace

// One 18 m ray of the shared ray set, cycling through the 1000 rays.
static void BM_Raycast18m(benchmark::State& state) {
    auto& b = bench();
    size_t i = 0, hits = 0, calls = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = b.rays[i];
        hits += Physics::Raycast(r.origin, r.direction, 18.0f, kSight, hit);
        benchmark::DoNotOptimize(hit);
        i = (i + 1) % b.rays.size();
        ++calls;
    }
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(calls);
}
BENCHMARK(BM_Raycast18m);

// The monster's sight test: eye to the player's chest, against walls and the player.
static void BM_SightRay(benchmark::State& state) {
    auto& b = bench();
    RaycastHit hit;
    glm::vec3 d = b.playerChest - b.monsterEye;
    for (auto _ : state) {
        bool seen = Physics::Raycast(b.monsterEye, d, 18.0f, kSight, hit) && hit.gameObject->layer == Layers::LocalPlayer;
        benchmark::DoNotOptimize(seen);
    }
}
BENCHMARK(BM_SightRay);

// A tap: a 0.1 m sphere swept 1.7 m, from the ray set's origins.
static void BM_TapSphereCast(benchmark::State& state) {
    auto& b = bench();
    size_t i = 0, hits = 0, calls = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = b.rays[i];
        hits += Physics::SphereCast(r.origin, 0.1f, r.direction, 1.7f, LayerMask::Everything(), hit);
        i = (i + 1) % b.rays.size();
        ++calls;
    }
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(calls);
}
BENCHMARK(BM_TapSphereCast);

// The same taps as BM_TapSphereCast, on Bullet alone: one convex sweep each.
static void BM_TapSphereCastRawBullet(benchmark::State& state) {
    auto& b = bench();
    size_t i = 0, hits = 0, calls = 0;
    btSphereShape sphere(0.1f);
    for (auto _ : state) {
        const Ray& r = b.rays[i];
        btVector3 from(r.origin.x, r.origin.y, r.origin.z);
        glm::vec3 end = r.origin + r.direction * 1.7f;
        btVector3 to(end.x, end.y, end.z);
        btCollisionWorld::ClosestConvexResultCallback cb(from, to);
        b.raw.world.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), cb);
        hits += cb.hasHit();
        benchmark::DoNotOptimize(cb.m_closestHitFraction);
        i = (i + 1) % b.rays.size();
        ++calls;
    }
    state.counters["hit%"] = 100.0 * static_cast<double>(hits) / static_cast<double>(calls);
}
BENCHMARK(BM_TapSphereCastRawBullet);

// An 18 m sphere cast (a thick sight line).
static void BM_SphereCast18m(benchmark::State& state) {
    auto& b = bench();
    size_t i = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const Ray& r = b.rays[i];
        benchmark::DoNotOptimize(Physics::SphereCast(r.origin, 0.3f, r.direction, 18.0f, kSight, hit));
        i = (i + 1) % b.rays.size();
    }
}
BENCHMARK(BM_SphereCast18m);

static void BM_OverlapSphere(benchmark::State& state) {
    auto& b = bench();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphere(b.rays[i].origin, 1.0f));
        i = (i + 1) % b.rays.size();
    }
}
BENCHMARK(BM_OverlapSphere);

// One fixed step with 162 resting boxes and the player capsule walking.
static void BM_FixedStep(benchmark::State& state) {
    auto& b = bench();
    auto& world = b.scene().System<PhysicsWorld>();
    Transform& player = b.scene().Find("Player")->transform;
    glm::vec3 start = player.localPosition;
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        player.localPosition = start + glm::vec3(std::sin(t), 0, 0);
        world.FixedStep(b.scene(), 0.02f);
    }
    player.localPosition = start;
    world.FixedStep(b.scene(), 0.02f);
}
BENCHMARK(BM_FixedStep);

static void BM_NavMeshBuild(benchmark::State& state) {
    auto& b = bench();
    Scene scratch("NavBuild");
    auto& mesh = scratch.System<NavMesh>();
    for (auto _ : state) benchmark::DoNotOptimize(mesh.Build(b.source, b.settings));
    state.counters["polygons"] = mesh.lastBuild().polygons;
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

// From floor 0 to floor 2 through both ramps.
static void BM_PathAcross(benchmark::State& state) {
    auto& b = bench();
    auto& mesh = b.scene().System<NavMesh>();
    NavMeshPath path;
    for (auto _ : state) benchmark::DoNotOptimize(mesh.CalculatePath(b.pathFrom, b.pathTo, path));
    state.counters["corners"] = static_cast<double>(path.corners.size());
    state.counters["length"] = path.Length();
    state.counters["complete"] = path.status == NavMeshPathStatus::PathComplete;
}
BENCHMARK(BM_PathAcross)->Unit(benchmark::kMicrosecond);

static void BM_SamplePosition(benchmark::State& state) {
    auto& b = bench();
    auto& mesh = b.scene().System<NavMesh>();
    size_t i = 0;
    NavMeshHit hit;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mesh.SamplePosition(b.rays[i].origin, 2.0f, hit));
        i = (i + 1) % b.rays.size();
    }
}
BENCHMARK(BM_SamplePosition);

BENCHMARK_MAIN();
