#include "monsters/CharlieManager.h"

#include "effects/ScreenFader.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "monsters/CharliePortal.h"
#include "rules/Messages.h"

#include <algorithm>

namespace ocels {

namespace {

GameObject* Draw(const std::vector<GameObject*>& from) {
    return from[static_cast<size_t>(Random::Range(0, static_cast<int>(from.size())))];
}

}  // namespace

void CharlieManager::Start() {
    ch = scene().FindWithTag("player");
    state = State::Patrolling;
    Observe(Messages::WIN, [this] { PlayerWin(); });
    Observe(Messages::REVIVE, [this] { Revive(); });
    for (GameObject* p : scene().FindGameObjectsWithTag("portal")) chPortals[p] = p->GetComponent<CharliePortal>();
    nodes_ = scene().FindGameObjectsWithTag("node");
    SetCharlieTransparency(1.0f);
    if (anim) anim->SetTrigger("idle");
    EnemyParent::Start();
}

void CharlieManager::Update() {
    // The portals were all found at start; which of them are active may change.
    portals.clear();
    for (auto& [portal, component] : chPortals)
        if (!portal->destroyed() && portal->activeInHierarchy()) portals.push_back(portal);
    // The map orders by address; the draws and the revive scan go by scene order.
    std::sort(portals.begin(), portals.end(), [](GameObject* a, GameObject* b) { return a->id() < b->id(); });
    EnemyParent::Update();
}

CharliePortal* CharlieManager::PortalOf(GameObject* portal) const {
    auto it = chPortals.find(portal);
    return it == chPortals.end() ? nullptr : it->second;
}

void CharlieManager::SetCharlieTransparency(float a) { Shader::SetGlobalFloat(kTransparency, baseTransparency * a); }

void CharlieManager::SetAsNextPortal(GameObject* portal) {
    for (auto& [object, component] : chPortals)
        if (component) component->SetAsPrev();
    if (CharliePortal* p = PortalOf(portal)) p->SetAsNext();
}

void CharlieManager::GetPortalsPair(GameObject*& _walkToThePortal, GameObject*& _teleportToThePortal,
                                    GameObject* _previousTeleportToPortal) {
    _walkToThePortal = nullptr;
    _teleportToThePortal = nullptr;
    if (portals.size() < 2) return;
    do _walkToThePortal = Draw(portals);
    while (_walkToThePortal == _previousTeleportToPortal);
    do _teleportToThePortal = Draw(portals);
    while (_teleportToThePortal == _walkToThePortal);
    SetAsNextPortal(_teleportToThePortal);
}

void CharlieManager::FindNodeTarget() {
    if (nodes_.empty()) return;
    target = &Draw(nodes_)->transform;
    if (agent) agent->SetDestination(target->position());
}

void CharlieManager::FindNewTarget() {
    if (portals.size() < 2) {
        if (!warnedFewPortals_) {
            Log::Warn(gameObject().name + ": the level has " + std::to_string(portals.size()) +
                      " active portal(s), two are needed to travel; it walks the nodes instead");
            warnedFewPortals_ = true;
        }
        entryPoint = nullptr;
        FindNodeTarget();
        return;
    }
    GetPortalsPair(targetWalkingPortal, targetTeleportingPortal, previousTeleportingPortal);
    CharliePortal* walk = PortalOf(targetWalkingPortal);
    entryPoint = walk && walk->GetEntryPoint() ? walk->GetEntryPoint() : &targetWalkingPortal->transform;
    target = entryPoint;
    if (agent) agent->SetDestination(entryPoint->position());
}

Task CharlieManager::DoPatrol() {
    // Before the first frame's gathering (a wake-up in the level's first frame).
    if (portals.empty()) Update();
    FindNewTarget();
    agent->speed = 0.0f;
    co_await WaitForPathComputedCoroutine();
    agent->speed = patrolSpeed;
    // Sight and doors count only while it walks; in the portals it neither sees nor stops.
    arrived_ = false;
    co_await PatrolChecks();
    if (!arrived_) co_return;
    if (!entryPoint || !targetTeleportingPortal) co_return;  // a node walk: on to the next target

    travelling_ = true;
    agent->SetEnabled(false);
    co_await CharliePortalTravel(transform(), targetWalkingPortal->transform, true, kTravelDuration);
    CharliePortal* out = PortalOf(targetTeleportingPortal);
    entryPoint = out && out->GetEntryPoint() ? out->GetEntryPoint() : &targetTeleportingPortal->transform;
    transform().SetPosition(targetTeleportingPortal->transform.position());
    co_await CharliePortalTravel(transform(), targetTeleportingPortal->transform, false, kTravelDuration);
    previousTeleportingPortal = targetTeleportingPortal;
    agent->SetEnabled(true);
    SetCharlieTransparency(1.0f);
    travelling_ = false;
}

Task CharlieManager::CharliePortalTravel(Transform& charlieT, Transform& portalT, bool intoThePortal, float duration) {
    glm::vec3 start, end;
    if (intoThePortal) {
        start = charlieT.position();
        end = portalT.position();
        end.y = start.y;
    } else {
        glm::vec3 entry = entryPoint ? entryPoint->position() : portalT.position();
        float height = entry.y;
        NavMeshHit navmeshHit;
        if (const NavMesh* mesh = scene().FindSystem<NavMesh>();
            mesh && mesh->SamplePosition(entry, kEntrySearchRadius, navmeshHit))
            height = navmeshHit.position.y;
        start = {charlieT.position().x, height, charlieT.position().z};
        end = {entry.x, height, entry.z};
        charlieT.SetPosition(start);
    }
    glm::vec3 facing = end;
    facing.y = start.y;
    if (glm::length(facing - start) > 1e-4f) charlieT.LookAt(facing);

    for (float t = 0.0f; t <= duration; t += Time::deltaTime()) {
        float k = std::clamp(t / duration, 0.0f, 1.0f);
        charlieT.SetPosition(glm::mix(start, end, k));
        SetCharlieTransparency(intoThePortal ? 1.0f - k : k);
        co_await NextFrame();
    }
    charlieT.SetPosition(end);
    SetCharlieTransparency(intoThePortal ? 0.0f : 1.0f);
}

Task CharlieManager::DoAttack() {
    // Charlie's state reads Inactive from the kill's first moment.
    state = State::Inactive;
    co_await KillFaceToFace("charlieShout", kKillFieldOfView);
}

Task CharlieManager::FollowMonsterFace() {
    // Charlie's kill is drawn again over the scene by its overlay camera.
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(true);
    while (true) {
        SetBodyDying(true);
        FaceToFaceStep();
        co_await NextFrame();
    }
}

void CharlieManager::Revive() {
    // The portal farthest from the player; among equals the first.
    glm::vec3 spot(0.0f);
    if (GameObject* portal = Farthest(portals, playerT ? playerT->position() : glm::vec3(0.0f))) {
        CharliePortal* p = PortalOf(portal);
        spot = p && p->GetEntryPoint() ? p->GetEntryPoint()->position() : portal->transform.position();
    }
    travelling_ = false;
    SetCharlieTransparency(1.0f);
    if (agent) {
        agent->SetEnabled(true);
        agent->Warp(spot);
    }
    state = State::Patrolling;
    mainLoop = StartCoroutine(MainLoop());
    if (anim) anim->SetTrigger("idle");
    SetBodyDying(false);
    EnemyParent::Revive();
}

void CharlieManager::PlayerWin() {
    state = State::Inactive;
    EnemyParent::PlayerWin();
}

}  // namespace ocels
