#include "monsters/NavAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/PlayerManager.h"

namespace ocels {

void NavAgent::OnEnable() {
    if (TakeAgent()) StartCoroutine(FollowTarget());
}

bool NavAgent::TakeAgent() {
    agent_ = GetComponent<NavMeshAgent>();
    if (!agent_) return false;
    reachedDistance_ = agent_->stoppingDistance + 0.1f;
    if (_nodes.empty()) _nodes = scene().FindGameObjectsWithTag("node");
    return true;
}

Task NavAgent::FollowTarget() {
    while (true) {
        if (target) agent_->SetDestination(target->position());
        co_await Wait(0.5f);
    }
}

void NavAgent::Patrol() {
    // A Patrol on the same object may be enabled before this component.
    if (!agent_ && !TakeAgent()) return;
    StopCoroutine(patrol_);
    patrol_ = StartCoroutine(PatrolTask());
}

void NavAgent::SetPlayerAsTarget() {
    StopCoroutine(patrol_);
    if (GameObject* player = PlayerManager::Instance().Player()) target = &player->transform;
}

void NavAgent::SetTargetGO(GameObject* go) { target = go ? &go->transform : nullptr; }

void NavAgent::SetTargetV3(const glm::vec3& position) {
    target = nullptr;
    if (agent_) agent_->SetDestination(position);
}

void NavAgent::FindNewTarget() {
    if (_nodes.empty() || !agent_) return;
    GameObject* node = _nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(_nodes.size())))];
    target = &node->transform;
    agent_->SetDestination(target->position());
}

TaskHandle NavAgent::WaitForPathComputed() { return StartCoroutine(PathComputed()); }
TaskHandle NavAgent::WaitForTargetReached() { return StartCoroutine(TargetReached()); }

Task NavAgent::PathComputed() {
    co_await NextFrame();
    while (agent_->pathPending()) co_await Wait(0.5f);
}

Task NavAgent::TargetReached() {
    co_await NextFrame();
    while (agent_->remainingDistance() >= reachedDistance_) co_await Wait(0.5f);
}

Task NavAgent::PatrolTask() {
    while (true) {
        FindNewTarget();
        co_await PathComputed();
        co_await TargetReached();
    }
}

void Patrol::OnEnable() {
    if (auto* nav = GetComponent<NavAgent>()) nav->Patrol();
}

}  // namespace ocels
