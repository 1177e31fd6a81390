#include "bench/peer/PatrolMonster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"

namespace ocels::peer {

PatrolMonster::PatrolMonster(PeerCounters& counters, std::vector<glm::vec3> patrolPoints,
                             PatrolMonsterSettings settings)
    : counters_(counters), patrolPoints_(std::move(patrolPoints)), settings_(settings) {}

void PatrolMonster::Start() {
    agent_ = GetComponent<NavMeshAgent>();
    player_ = scene().FindWithTag("Player");
    // The world's geometry and the player; the monster's own layer is left out.
    sightMask_ = LayerMask::GetMask("Default", "LocalPlayer");
    PickPatrolPoint();
    StartCoroutine(LookLoop());
}

void PatrolMonster::Update() {
    if (!agent_) return;
    if (player_ && Time::timeAsDouble() >= blindUntil_ &&
        glm::distance(transform().position(), player_->transform.position()) <= settings_.catchDistance) {
        counters_.catches++;
        blindUntil_ = Time::timeAsDouble() + settings_.blindAfterCatch;
    }
    if (agent_->pathPending()) return;
    // An unreachable point gives no path at all; choose again rather than stand.
    bool lost = agent_->pathStatus() == NavMeshPathStatus::PathInvalid;
    if (lost || agent_->remainingDistance() <= settings_.arriveDistance) PickPatrolPoint();
}

Task PatrolMonster::LookLoop() {
    while (true) {
        co_await Wait(settings_.lookInterval);
        if (Time::timeAsDouble() < blindUntil_) continue;
        if (SeesPlayer()) GoTo(player_->transform.position());
    }
}

bool PatrolMonster::SeesPlayer() {
    if (!player_) return false;
    glm::vec3 eye = transform().position() + glm::vec3(0, settings_.eyeHeight, 0);
    glm::vec3 chest = player_->transform.position() + glm::vec3(0, settings_.chestHeight, 0);
    RaycastHit hit;
    counters_.raysCast++;
    bool seen = Physics::Raycast(eye, chest - eye, settings_.sightRange, sightMask_, hit) && hit.gameObject == player_;
    if (seen) counters_.raysSawPlayer++;
    return seen;
}

void PatrolMonster::GoTo(const glm::vec3& target) {
    agent_->SetDestination(target);
    counters_.monsterPaths++;
}

void PatrolMonster::PickPatrolPoint() {
    GoTo(patrolPoints_[static_cast<size_t>(Random::Range(0, static_cast<int>(patrolPoints_.size())))]);
}

}  // namespace ocels::peer
