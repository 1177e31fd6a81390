#include "monsters/EnemyParent.h"

#include "effects/ScreenFader.h"
#include "engine/anim/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "monsters/MonsterMath.h"
#include "player/PlayerManager.h"
#include "rules/GlobalState.h"
#include "rules/LevelConfig.h"
#include "rules/Messages.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace ocels {

void EnemyParent::Awake() {
    if (enemyCamera) {
        cameraLight_ = &enemyCamera->gameObject().AddComponent<Light>();
        cameraLight_->color = glm::vec4(1.0f);
        cameraLight_->range = 13.0f;
        cameraLight_->SetEnabled(false);
    }
    startingPositions = scene().FindGameObjectsWithTag("StartingPosition");
    localPlayerLayer_ = Layers::NameToLayer("LocalPlayer");
    activated_ = Subscription(MessageBus::AddListener(Messages::MONSTER_ACTIVATED, [this] { Activate(); }));
    Observe<std::string>(Messages::DOOR_DETECTED, [this](const std::string& name) { DoorDetected(name); });
}

void EnemyParent::Start() {
    PlayerManager& players = PlayerManager::Instance();
    player = players.Player();
    playerCamera = players.PlayerCamera();
    GameObject* heart = players.Heart();
    playerT = player ? &player->transform : nullptr;
    playerHeart = heart ? &heart->transform : nullptr;
    if (playerCamera) {
        playerCameraComponent = playerCamera->GetComponent<Camera>();
        playerCameraController = playerCamera->GetComponent<FirstPersonCamera>();
    }
    if (playerCameraComponent) initialValuePlayerCameraFoV = playerCameraComponent->fieldOfView;

    if (agent) agent->stoppingDistance = targetReachedDistance;
    Observe<bool>(Messages::CLOAK_EFFECT, [this](bool cloaked) { Cloak(cloaked); });
    // Endless games have no trigger to wait for: the monster wakes a second in.
    if (GlobalState::mode == Mode::ENDLESS) StartCoroutine(PostActivatedAfter(1.0f));
    if (enemyCamera) enemyCamera->SetReplacementShader(replacementShader, "RenderType");
    SetParametersDependentOnDifficultyLevel();
    startDone_ = true;
    if (activationWaiting_) Activate();
}

void EnemyParent::Update() {
    if (cameraLight_ && enemyCamera) {
        bool lit = enemyCamera->enabled();
        if (cameraLight_->enabled() != lit) cameraLight_->SetEnabled(lit);
    }
}

Task EnemyParent::PostActivatedAfter(float seconds) {
    co_await Wait(seconds);
    MessageBus::Post(Messages::MONSTER_ACTIVATED);
}

void EnemyParent::SetParametersDependentOnDifficultyLevel() {
    // Always the phone rows: the desktop build plays by the same speeds.
    auto config = LevelConfig::Create(GlobalState::difficulty, GlobalState::level, Platform::Mobile, GlobalState::enemy);
    if (!config) {
        // Expected wherever the speed table has no row for the level or the monster kind (the
        // Prison, the scenes that keep their own level, the minor kinds): the monster keeps the
        // speeds it has and walks at the bag manager's difficulty speed from 3 s on.
        Log::Info(gameObject().name + " has no speed row of its own (" + config.error().message() +
                  "); it walks at the difficulty speed");
        return;
    }
    patrolSpeed = config->enemySpeed[0];
    chaseSpeed = config->enemySpeed[1];
    if (agent) agent->speed = patrolSpeed;
}

void EnemyParent::Activate() {
    activated_.Reset();
    if (isActive) return;
    // Levels wake the monster while they are being created (the view's first flash), before
    // this start step has taken the player, the nodes and the speeds; the wake-up waits for
    // it, or the start step would undo the first growth step and the first patrol would
    // have no node to walk to.
    if (!startDone_) {
        activationWaiting_ = true;
        return;
    }
    activationWaiting_ = false;
    if (agent && !startingPositions.empty()) {
        GameObject* start = startingPositions[static_cast<size_t>(Random::Range(0, static_cast<int>(startingPositions.size())))];
        agent->Warp(start->transform.position());
    }
    isActive = true;
    SetInitialState();
    mainLoop = StartCoroutine(MainLoop());
    if (GlobalState::mode == Mode::ENDLESS) speedTask = StartCoroutine(SpeedIncreasing(0.3f));
    else if (GlobalState::difficulty != Difficulty::Casual) speedTask = StartCoroutine(SpeedIncreasing(0.1f));
}

Task EnemyParent::SpeedIncreasing(float speed) {
    while (true) {
        // The agent takes the new value the next time a patrol applies the patrol speed.
        patrolSpeed += speed;
        co_await Wait(60.0f);
    }
}

Task EnemyParent::WaitForPathComputedCoroutine() {
    co_await NextFrame();
    while (agent && agent->pathPending()) co_await Wait(0.2f);
}

void EnemyParent::DoorDetected(const std::string& _enemyName) {
    if (_enemyName != gameObject().name) return;
    isDoorDetected = true;
    if (agent) agent->speed = 0.0f;
}

bool EnemyParent::RaycastPlayer() const {
    return raycastOrigin && RaycastPlayer(raycastOrigin->position());
}

bool EnemyParent::RaycastPlayer(const glm::vec3& origin) const {
    // A cloaked player is never seen, so the ray is not worth casting.
    if (isPlayerCloaked || !playerHeart) return false;
    glm::vec3 direction = playerHeart->position() - origin;
    RaycastHit hit;
    if (!Physics::Raycast(origin, direction, kSightDistance, playerRaycastLayers, hit)) return false;
    return hit.gameObject && hit.gameObject->layer == localPlayerLayer_;
}

Task EnemyParent::MainLoop() {
    while (true) {
        if (state == State::Patrolling) co_await DoPatrol();
        if (state == State::Chasing) co_await DoChase();
        if (state == State::CheckLastKnownLocation) co_await DoCheckLastKnownLocation();
        if (state == State::Attack) co_await RunKill();
        co_await NextFrame();
    }
}

Task EnemyParent::RunKill() {
    // The kill stops this loop; run inside it, it would be stopped with it.
    killTask = StartCoroutine(DoAttack());
    TaskHandle kill = killTask;
    co_await WaitUntil([this, kill] { return !IsRunning(kill); });
}

Task EnemyParent::DoPatrol() {
    agent->speed = 0.0f;
    FindNewTarget();
    co_await WaitForPathComputedCoroutine();
    agent->speed = patrolSpeed;
    co_await PatrolChecks();
}

Task EnemyParent::PatrolChecks() {
    // A walk that stops getting closer (held at an edge of the mesh where a flight meets a
    // floor) is given up as a door's would be, or the monster would stand there for good.
    float closest = std::numeric_limits<float>::infinity();
    int ticksHeld = 0;
    while (true) {
        if (Distracted()) co_return;
        if (isDoorDetected) {
            // A door in the way: the next pass picks another target.
            isDoorDetected = false;
            DoorGaveUp();
            co_return;
        }
        if (RaycastPlayer()) {
            state = State::Chasing;
            SightedOnPatrol();
            co_return;
        }
        if (agent->remainingDistance() < targetReachedDistance) {
            PatrolTargetReached();
            co_return;
        }
        if (PatrolInterrupted()) co_return;
        if (const float left = agent->remainingDistance(); left < closest - kPatrolProgress || agent->pathPending()) {
            closest = std::min(closest, left);
            ticksHeld = 0;
        } else if (!agent->isStopped() && agent->speed > 0.0f && ++ticksHeld * 0.1f > kPatrolHeldSeconds) {
            co_return;
        }
        co_await Wait(0.1f);
    }
}

Task EnemyParent::DoChase() {
    MessageBus::Post(Messages::CHASE, true);
    ChaseStarting();
    if (Transform* t = ChaseTarget()) agent->SetDestination(t->position());
    co_await NextFrame();
    while (true) {
        if (Distracted()) break;
        if (isDoorDetected) {
            isDoorDetected = false;
            state = State::Patrolling;
            DoorGaveUp();
            break;
        }
        // Reach comes before sight: a player this close is caught even through a wall.
        if (playerHeart && raycastOrigin &&
            DistanceSquared(playerHeart->position(), raycastOrigin->position()) < AttackThreshold()) {
            state = State::Attack;
            break;
        }
        if (RaycastPlayer()) {
            if (Transform* t = ChaseTarget()) agent->SetDestination(t->position());
            co_await Wait(0.1f);
            continue;
        }
        state = State::CheckLastKnownLocation;
        break;
    }
    MessageBus::Post(Messages::CHASE, false);
}

Task EnemyParent::DoCheckLastKnownLocation() {
    if (Transform* t = ChaseTarget()) agent->SetDestination(t->position());
    co_await Wait(0.3f);
    while (true) {
        if (Distracted()) co_return;
        if (isDoorDetected) {
            isDoorDetected = false;
            state = State::Patrolling;
            DoorGaveUp();
            co_return;
        }
        if (RaycastPlayer()) {
            state = State::Chasing;
            co_return;
        }
        if (agent->remainingDistance() < targetReachedDistance) {
            state = State::Patrolling;
            co_return;
        }
        co_await Wait(0.1f);
    }
}

GameObject* EnemyParent::Farthest(const std::vector<GameObject*>& places, const glm::vec3& from) {
    GameObject* best = nullptr;
    float farthest = 0.0f;
    for (GameObject* place : places) {
        float d = DistanceSquared(place->transform.position(), from);
        if (d > farthest) {
            farthest = d;
            best = place;
        }
    }
    return best;
}

Task EnemyParent::KillFaceToFace(std::string_view shout, float fieldOfView) {
    SetBodyDying(true);
    if (anim) anim->SetTrigger("attack");
    StartCoroutine(ExampleCoroutine());

    KillPlayer();
    HoldStillFacingPlayer(true);
    if (playerT) Audio::PlaySound("Enemy", shout, 1.0f, playerT->position());
    NarrowView(fieldOfView);
    StartFollowMonsterFace();

    co_await Wait(1.0f);
    co_await Wait(1.0f);
    ScreenFader::Instance().fadeIn = false;
    co_await Wait(2.0f);
}

Task EnemyParent::ExampleCoroutine() {
    co_await Wait(kAttackTriggerReset);
    if (anim) anim->ResetTrigger("attack");
}

void EnemyParent::KillPlayer() {
    isPlayerDead = true;
    MessageBus::Post(Messages::DEATH);
    StopCoroutine(mainLoop);
    MessageBus::Post(Messages::INPUT_OFF);
    // Without it the view no longer follows look input, so the kill can turn it.
    if (playerCameraController) playerCameraController->SetEnabled(false);
}

void EnemyParent::HoldStillFacingPlayer(bool stopAgentFirst) {
    if (agent) agent->updateRotation = true;
    if (playerT) {
        // Turned about the vertical only: the player's root sits higher than the monster's.
        glm::vec3 at = playerT->position();
        at.y = transform().position().y;
        transform().LookAt(at);
    }
    if (agent) {
        if (stopAgentFirst) agent->Stop();
        agent->SetEnabled(false);
    }
}

void EnemyParent::NarrowView(float fieldOfView) {
    float from = monsterOverlayCamera ? monsterOverlayCamera->fieldOfView
                                      : (playerCameraComponent ? playerCameraComponent->fieldOfView : fieldOfView);
    StartCoroutine(Tween::Float(from, fieldOfView, 0.5f, Ease::Linear, [this](float f) { UpdateFieldOfView(f); }));
}

void EnemyParent::UpdateFieldOfView(float f) {
    if (playerCameraComponent) playerCameraComponent->fieldOfView = f;
}

void EnemyParent::SetBodyDying(bool dying) {
    if (!ch) return;
    if (auto* body = ch->GetComponentInChildren<Animator>()) body->SetBool("die", dying);
}

void EnemyParent::StartFollowMonsterFace() { followMonsterFaceCoroutine = StartCoroutine(FollowMonsterFace()); }

void EnemyParent::StopFollowMonsterFace() { StopCoroutine(followMonsterFaceCoroutine); }

namespace {

// The player camera turns a tenth of the way (per 1/100 s) towards the face.
void TurnCameraToFace(Transform& cam, const glm::vec3& face) {
    glm::quat want = LookRotation(face - cam.position());
    cam.SetRotation(glm::slerp(cam.rotation(), want, SlerpFactor(Time::deltaTime())));
}

void CopyOntoOverlay(const Transform& cam, const Camera* camera, Camera* overlay) {
    if (!overlay) return;
    overlay->transform().SetPosition(cam.position());
    overlay->transform().SetRotation(cam.rotation());
    if (camera) overlay->fieldOfView = camera->fieldOfView;
}

}  // namespace

Task EnemyParent::FollowMonsterFace() {
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(true);
    // The plain variant turns the monster to the heart; Rizuzi's head sits higher.
    float drop = gameObject().name == "Enemy_Rizuzi" ? 1.9f : 1.0f;
    while (true) {
        if (playerCamera && monsterFaceZoomPoint) {
            TurnCameraToFace(playerCamera->transform, monsterFaceZoomPoint->position());
            CopyOntoOverlay(playerCamera->transform, playerCameraComponent, monsterOverlayCamera);
        }
        if (playerHeart) transform().LookAt(playerHeart->position() - glm::vec3(0.0f, drop, 0.0f));
        co_await NextFrame();
    }
}

void EnemyParent::FaceToFaceStep() {
    if (!playerCamera || !monsterFaceZoomPoint) return;
    Transform& cam = playerCamera->transform;
    Transform& face = *monsterFaceZoomPoint;
    TurnCameraToFace(cam, face.position());
    CopyOntoOverlay(cam, playerCameraComponent, monsterOverlayCamera);

    // Hang the face 1 m in front of the view...
    glm::vec3 toFace = face.position() - cam.position();
    float length = glm::length(toFace);
    if (length > 1e-5f) {
        glm::vec3 spot = cam.position() + toFace / length;
        transform().Translate(spot - face.position());
    }
    // ...and turn the monster to the camera about its face, so the face stays put.
    glm::vec3 pivot = face.position();
    glm::quat want = LookRotation(cam.position() - pivot);
    transform().SetRotation(glm::slerp(transform().rotation(), want, SlerpFactor(Time::deltaTime())));
    transform().Translate(pivot - face.position());
}

void EnemyParent::Revive() {
    // A revive that comes while the kill is still running ends it here, or its last step
    // would put the revived monster back to Inactive.
    StopCoroutine(killTask);
    isPlayerDead = false;
    MessageBus::Post(Messages::INPUT_ON);
    MessageBus::Post(Messages::CHASE, false);
    if (playerCameraComponent) playerCameraComponent->fieldOfView = initialValuePlayerCameraFoV;
    if (playerCameraController) playerCameraController->SetEnabled(true);
    ScreenFader::Instance().fadeIn = true;
    StopFollowMonsterFace();
    if (monsterOverlayCamera) monsterOverlayCamera->SetEnabled(false);
}

void EnemyParent::PlayerWin() {
    if (agent) agent->Stop();
    StopAllCoroutines();
    // The loop idles from now on: the monster class set Inactive before calling this.
    mainLoop = StartCoroutine(MainLoop());
}

}  // namespace ocels
