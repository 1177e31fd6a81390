#include "monsters/RunningPumpkinFSM.h"

#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "monsters/EnemyParent.h"
#include "monsters/FloorManager.h"
#include "monsters/MonsterMath.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

#include <cmath>

namespace ocels {

void RunningPumpkinFSM::OnEnable() {
    if (enabledBefore_) return;
    enabledBefore_ = true;
    if (GlobalState::mode != Mode::HALLOWEEN) {
        gameObject().SetActive(false);
        return;
    }
    if (!animator) animator = GetComponent<Animator>();
    if (!agent) agent = GetComponent<NavMeshAgent>();
    nodes = scene().FindGameObjectsWithTag("node");
    pickUpCollider = GetComponent<Collider>();
    if (pickUpCollider) pickUpCollider->SetEnabled(false);
    if (GameObject* heart = PlayerManager::Instance().Heart()) playerHeart = &heart->transform;
    Activate();
}

void RunningPumpkinFSM::Activate() {
    FindNewTarget();
    state = State::WaitingForPlayer;
    mainLoop = StartCoroutine(MainLoop());
}

void RunningPumpkinFSM::FindNewTarget() {
    if (!playerHeart) return;
    // Only the nodes at another height can be drawn; a level without one is reported
    // once, and the pumpkin then runs nowhere.
    float playerHeight = PlayerManager::Instance().Player() ? PlayerManager::Instance().Player()->transform.position().y
                                                            : playerHeart->position().y;
    std::vector<GameObject*> away;
    for (GameObject* node : nodes)
        if (std::abs(node->transform.position().y - playerHeight) > kOtherHeight) away.push_back(node);
    if (away.empty()) {
        if (!warnedNoNode_) Log::Warn(gameObject().name + ": no node lies more than 1 m above or below the player");
        warnedNoNode_ = true;
        return;
    }
    target_ = away[static_cast<size_t>(Random::Range(0, static_cast<int>(away.size())))];
    if (agent) agent->SetDestination(target_->transform.position());
}

bool RunningPumpkinFSM::RaycastPlayer() const {
    if (!raycastOrigin || !playerHeart) return false;
    glm::vec3 from = raycastOrigin->position();
    RaycastHit hit;
    if (!Physics::Raycast(from, playerHeart->position() - from, EnemyParent::kSightDistance, playerRaycastLayers, hit))
        return false;
    return hit.gameObject && hit.gameObject->layer == Layers::NameToLayer("LocalPlayer");
}

Task RunningPumpkinFSM::MainLoop() {
    while (true) {
        if (state == State::Running) co_await DoRunning();
        if (state == State::Sitting) co_await DoSitting();
        if (state == State::WaitingForPlayer) co_await DoWaitingForPlayer();
        co_await NextFrame();
    }
}

void RunningPumpkinFSM::ResetTriggers() {
    if (!animator) return;
    for (const char* t : {"run", "sit", "wait"}) animator->ResetTrigger(t);
}

void RunningPumpkinFSM::StartSound(const char* variation) {
    StopSound();
    soundCoroutine = StartCoroutine(PlaySound(variation));
}

void RunningPumpkinFSM::StopSound() {
    StopCoroutine(soundCoroutine);
    // Only its own voice: another pumpkin in sight keeps running on to its sound.
    if (voice_) Audio::Stop(voice_);
    voice_ = {};
}

Task RunningPumpkinFSM::DoWaitingForPlayer() {
    StartSound("pumpkinSit");
    if (agent) agent->Stop();
    ResetTriggers();
    if (animator) animator->SetTrigger("wait");
    while (true) {
        if (playerHeart) {
            glm::vec3 player = PlayerManager::Instance().Player() ? PlayerManager::Instance().Player()->transform.position()
                                                                   : playerHeart->position();
            glm::vec3 here = transform().position();
            player.y = here.y = 0.0f;
            if (DistanceSquared(here, player) < kWakeDistance * kWakeDistance) {
                StopSound();
                state = State::Running;
                co_return;
            }
        }
        transform().Rotate({0.0f, kSpinSpeed * Time::deltaTime(), 0.0f});
        co_await NextFrame();
    }
}

Task RunningPumpkinFSM::WaitForPathComputedCoroutine() {
    co_await NextFrame();
    while (agent && agent->pathPending()) co_await Wait(0.2f);
}

Task RunningPumpkinFSM::DoRunning() {
    if (agent) agent->Stop();
    co_await WaitForPathComputedCoroutine();
    if (agent) agent->Resume();
    StartSound("pumpkinRun");
    ResetTriggers();
    if (animator) animator->SetTrigger("run");
    State next = State::WaitingForPlayer;
    for (float running = 0.0f;; running += runningProbingDelay) {
        if (agent && target_ && !agent->pathPending() && agent->remainingDistance() < kArrived) {
            next = State::Sitting;
            break;
        }
        if (running > kBurst) break;
        co_await Wait(runningProbingDelay);
    }
    state = next;
    StopSound();
}

Task RunningPumpkinFSM::DoSitting() {
    if (agent) agent->Stop();
    ResetTriggers();
    if (animator) animator->SetTrigger("sit");
    if (pickUpCollider) pickUpCollider->SetEnabled(true);
    pickedUp_ = Subscription(MessageBus::AddListener(Messages::PUMPKIN_PICKED_UP, [this] { PumpkinPickedUp(); }));
    while (!pumpkinJustPickedUp) co_await NextFrame();
    if (pickUpCollider) pickUpCollider->SetEnabled(false);
    pickedUp_.Reset();
    pumpkinJustPickedUp = false;
    ResetTriggers();
    if (animator) animator->SetTrigger("run");
    FindNewTarget();
    state = State::Running;
}

Task RunningPumpkinFSM::PlaySound(std::string soundVariation) {
    while (true) {
        bool heard = (playerHeart && FloorManager::Instance().GetFloor(transform().position()) ==
                                         FloorManager::Instance().GetFloor(playerHeart->position())) ||
                     RaycastPlayer();
        if (heard && !voice_) voice_ = Audio::PlaySound3DFollowTransform("Halloween", transform(), soundVariation);
        else if (!heard && voice_) {
            Audio::Stop(voice_);
            voice_ = {};
        }
        co_await Wait(1.0f);
    }
}

}  // namespace ocels
