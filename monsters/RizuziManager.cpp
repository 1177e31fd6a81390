#include "monsters/RizuziManager.h"

#include "effects/ScreenFader.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "rules/Messages.h"

namespace ocels {

void RizuziManager::Start() {
    ch = scene().FindWithTag("player");
    state = State::Patrolling;
    nodes = scene().FindGameObjectsWithTag("node");
    Observe(Messages::WIN, [this] { PlayerWin(); });
    Observe(Messages::REVIVE, [this] { Revive(); });
    EnemyParent::Start();
}

void RizuziManager::Update() {
    // The body may be swapped (third-person view), so it is looked up every frame.
    ch = scene().FindWithTag("player");
    EnemyParent::Update();
}

void RizuziManager::FindNewTarget() {
    if (nodes.empty()) return;
    GameObject* node = nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))];
    target = &node->transform;
    if (agent) agent->SetDestination(target->position());
}

Task RizuziManager::DoAttack() {
    co_await KillFaceToFace("shout", kKillFieldOfView);
    state = State::Inactive;
}

Task RizuziManager::FollowMonsterFace() {
    while (true) {
        SetBodyDying(true);
        // Rizuzi's kill is seen through the player camera alone.
        if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
        FaceToFaceStep();
        co_await NextFrame();
    }
}

void RizuziManager::Revive() {
    // The node farthest from the player; among equals the first in the list.
    GameObject* node = Farthest(nodes, playerT ? playerT->position() : glm::vec3(0.0f));
    glm::vec3 spot = node ? node->transform.position() : glm::vec3(0.0f);
    if (agent) {
        agent->Warp(spot);
        agent->SetEnabled(true);
    }
    state = State::Patrolling;
    mainLoop = StartCoroutine(MainLoop());
    if (anim) anim->SetTrigger("idle");
    SetBodyDying(false);
    EnemyParent::Revive();
}

void RizuziManager::PlayerWin() {
    state = State::Inactive;
    EnemyParent::PlayerWin();
}

}  // namespace ocels
