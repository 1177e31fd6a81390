#include "bench/peer/PeerSceneBuilder.h"

#include "bench/peer/HighlightProp.h"
#include "bench/peer/LoopWalker.h"
#include "bench/peer/PatrolMonster.h"
#include "bench/peer/RepeatingTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"

#include <chrono>

namespace ocels::peer {

namespace {
// The monster and the player are the same capsule.
constexpr float kCapsuleRadius = 0.35f;
constexpr float kCapsuleHeight = 1.8f;
}  // namespace

PeerBuildResult PeerSceneBuilder::Build(Scene& scene) const {
    AddBoxes(scene);
    PeerBuildResult result = BuildNavMesh(scene);
    AddPlayer(scene);
    AddMonster(scene);
    AddProps(scene);
    AddTimers(scene);
    return result;
}

void PeerSceneBuilder::AddBoxes(Scene& scene) const {
    for (const PeerBox& b : data_.boxes) {
        auto& o = scene.CreateObject("Box");
        o.layer = Layers::Default;
        o.transform.localPosition = b.center;
        // The file's axes are rounded to six digits; the quaternion is normalised again.
        o.transform.localRotation = glm::normalize(glm::quat_cast(glm::mat3(b.axisX, b.axisY, b.axisZ)));
        o.AddComponent<BoxCollider>(b.size).SetStatic(true);
    }
}

PeerBuildResult PeerSceneBuilder::BuildNavMesh(Scene& scene) const {
    NavMeshSource source;
    for (const PeerBox& b : data_.boxes) source.AddBox(b.center, b.size, b.axisX, b.axisY, b.axisZ);
    NavMeshBuildSettings settings;
    settings.agentRadius = 0.4f;
    settings.agentHeight = 1.8f;
    settings.agentMaxClimb = 0.4f;
    settings.agentMaxSlope = 45.0f;
    settings.cellSize = 0.25f;
    settings.cellHeight = 0.2f;
    auto& mesh = scene.System<NavMesh>();
    auto start = std::chrono::steady_clock::now();
    PeerBuildResult r;
    r.navMeshBuilt = mesh.Build(source, settings);
    r.navMeshBuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return r;
}

void PeerSceneBuilder::AddPlayer(Scene& scene) const {
    auto& o = scene.CreateObject("Player");
    o.SetTag("Player");
    o.layer = Layers::LocalPlayer;
    // The transform is at the feet; the capsule stands on them.
    o.transform.localPosition = data_.playerLoop.front();
    o.AddComponent<CapsuleCollider>(kCapsuleRadius, kCapsuleHeight, glm::vec3(0, kCapsuleHeight / 2, 0));
    o.AddComponent<LoopWalker>(data_.playerLoop, data_.playerSpeed);
}

void PeerSceneBuilder::AddMonster(Scene& scene) const {
    auto& o = scene.CreateObject("Monster");
    o.layer = Layers::Enemy;
    o.transform.localPosition = data_.monsterStart;
    auto& agent = o.AddComponent<NavMeshAgent>();
    agent.speed = data_.monsterSpeed;
    agent.radius = kCapsuleRadius;
    agent.height = kCapsuleHeight;
    agent.stoppingDistance = 0.1f;
    o.AddComponent<PatrolMonster>(counters_, data_.patrolPoints);
}

void PeerSceneBuilder::AddProps(Scene& scene) const {
    for (const glm::vec3& p : data_.props) {
        auto& o = scene.CreateObject("Prop");
        o.layer = Layers::Interactable;
        o.transform.localPosition = p;
        o.AddComponent<HighlightProp>(counters_, data_.propHighlightRadius);
    }
}

void PeerSceneBuilder::AddTimers(Scene& scene) const {
    auto& o = scene.CreateObject("Timers");
    for (float wait : data_.timerWaitTimes) o.AddComponent<RepeatingTimer>(counters_, wait);
}

}  // namespace ocels::peer
