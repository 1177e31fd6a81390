#include "monsters/DogManager.h"

#include "effects/ScreenFader.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "monsters/FloorManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

float DogManager::MaxPatrolTimeFor(Difficulty d) {
    switch (d) {
        case Difficulty::Normal: return 45.0f;
        case Difficulty::Hard: return 30.0f;
        case Difficulty::Nightmare: return 20.0f;
        default: return 999.0f;  // Casual and Easy: it hardly ever comes looking
    }
}

void DogManager::Start() {
    ch = scene().FindWithTag("player");
    state = State::Patrolling;
    nodes = scene().FindGameObjectsWithTag("node");
    Observe(Messages::WIN, [this] { PlayerWin(); });
    Observe(Messages::MEAT_CONSUMED, [this] { MeatFound(); });
    Observe(Messages::REVIVE, [this] { Revive(); });
    maxPatrolTime = MaxPatrolTimeFor(GlobalState::difficulty);
    patrolTime = Time::time();
    EnemyParent::Start();
}

void DogManager::Update() {
    if (Time::time() > patrolTime + maxPatrolTime) {
        checkPlayerLocation = true;
        patrolTime = Time::time();
    }
    EnemyParent::Update();
}

void DogManager::FindNewTarget() {
    if (nodes.empty()) return;
    GameObject* node = nodes[static_cast<size_t>(Random::Range(0, static_cast<int>(nodes.size())))];
    target = &node->transform;
    if (agent) agent->SetDestination(target->position());
}

void DogManager::GoForTheMeatPiece(Transform& meatT) {
    if (agent && agent->enabled()) agent->SetDestination(meatT.position());
}

Task DogManager::MainLoop() {
    while (true) {
        if (state == State::Patrolling) co_await DoPatrol();
        if (state == State::Chasing) co_await DoChase();
        if (state == State::CheckLastKnownLocation) co_await DoCheckLastKnownLocation();
        if (state == State::Attack) co_await RunKill();
        if (state == State::Eating) co_await DoEat();
        co_await NextFrame();
    }
}

Task DogManager::DoPatrol() {
    if (anim) anim->SetTrigger("walk");
    co_await EnemyParent::DoPatrol();
}

bool DogManager::Distracted() {
    if (!meatFound) return false;
    meatFound = false;
    // Meat found on patrol also restarts the wait for the next visit.
    if (state == State::Patrolling) patrolTime = Time::time();
    state = State::Eating;
    return true;
}

bool DogManager::PatrolInterrupted() {
    if (!checkPlayerLocation) return false;
    // It goes to where the player is now, seen or not.
    checkPlayerLocation = false;
    state = State::CheckLastKnownLocation;
    return true;
}

void DogManager::ChaseStarting() {
    // The speed stays up until the next patrol or meal sets the patrol speed again, so the
    // walk to the last known place is run too.
    agent->speed = chaseSpeed;
    if (anim) anim->SetTrigger("run");
}

Task DogManager::DoEat() {
    co_await Wait(0.25f);
    if (anim) anim->SetTrigger("eat");
    agent->speed = 0.0f;
    co_await Wait(1.0f);
    if (FloorManager::Instance().IsEnemyOnTheFloor() && playerT)
        Audio::PlaySound("DogFx", "eat", 1.0f, playerT->position());
    co_await Wait(4.0f);
    state = State::Patrolling;
    agent->speed = patrolSpeed;
}

Task DogManager::DoAttack() {
    if (playerT) Audio::PlaySound("DogFx", "attack", 1.0f, playerT->position());
    KillPlayer();
    // The dog turns to the player and holds still without stopping its agent first.
    HoldStillFacingPlayer(false);
    SetBodyDying(true);
    if (anim) anim->SetTrigger("attack");
    StartCoroutine(ExampleCoroutine());
    NarrowView(kKillFieldOfView);
    StartFollowMonsterFace();
    co_await Wait(0.5f);
    ScreenFader::Instance().fadeIn = false;
    co_await Wait(0.4f);
    // It stays in Attack until the revive.
}


void DogManager::Revive() {
    GameObject* node = Farthest(nodes, playerT ? playerT->position() : glm::vec3(0.0f));
    glm::vec3 spot = node ? node->transform.position() : glm::vec3(0.0f);
    SetBodyDying(false);
    if (agent) {
        agent->SetEnabled(true);
        agent->Warp(spot);
    }
    state = State::Patrolling;
    mainLoop = StartCoroutine(MainLoop());
    EnemyParent::Revive();
}

void DogManager::PlayerWin() {
    state = State::Inactive;
    EnemyParent::PlayerWin();
}

}  // namespace ocels
