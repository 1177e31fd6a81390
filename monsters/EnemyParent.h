#pragma once
// The behaviour every monster shares: the wiring to the player, activation on the first
// MONSTER_ACTIVATED, the sight ray, the speeds and their growth, door reports, the cloak,
// the kill camera and the revive and win hooks. The state machine runs in timed tasks:
// MainLoop checks the state in a fixed order each pass (patrol, chase, last known
// location, attack), so a state set by one task is taken up in the same pass.
//
// A monster class derives from this, gives its own patrol target, chase destination and
// kill, and calls the base's Start, Revive and PlayerWin after its own steps.
#include "engine/core/Component.h"
#include "engine/core/MessageBus.h"
#include "engine/physics/Layers.h"
#include "rules/EnumNames.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ocels {

class Animator;
class Camera;
class FirstPersonCamera;
class GameObject;
class Light;
class NavMeshAgent;
class Transform;

class EnemyParent : public Component {
    OCELS_COMPONENT(EnemyParent)
public:
    enum class State : int32_t {
        Inactive = 0,
        Patrolling = 1,
        Chasing = 2,
        Attack = 3,
        __Empty = 4,
        CheckLastKnownLocation = 5,
        Eating = 6,
    };

    // How far the sight ray reaches, in metres.
    static constexpr float kSightDistance = 18.0f;
    // Seconds after the kill began that the "attack" trigger is cleared.
    static constexpr float kAttackTriggerReset = 3.0f;

    // Set in the scene.
    Transform* raycastOrigin = nullptr;        // where the sight ray starts (the head)
    LayerMask playerRaycastLayers;             // what the sight ray can hit: walls, doors, the player
    NavMeshAgent* agent = nullptr;
    Camera* enemyCamera = nullptr;             // the view the player can look through
    std::string replacementShader;             // the monster camera renders with it
    Animator* anim = nullptr;
    Transform* monsterFaceZoomPoint = nullptr; // the player's view is turned to it at a kill
    Camera* monsterOverlayCamera = nullptr;    // follows the player camera during a kill
    float targetReachedDistance = 0.5f;        // also the agent's stopping distance
    // A patrol that comes no kPatrolProgress metres closer to its point in this many
    // seconds picks another point.
    static constexpr float kPatrolHeldSeconds = 6.0f;
    static constexpr float kPatrolProgress = 0.25f;

    // The monster camera (the monster view and the cloak potion use it).
    Camera* EnemyCamera() const { return enemyCamera; }
    // True from the kill until the revive.
    bool IsPlayerDead() const { return isPlayerDead; }
    // The sight test from the ray-cast origin: one ray to the heart, up to 18 m.
    bool RaycastPlayer() const;
    // The sight test from `origin`.
    bool RaycastPlayer(const glm::vec3& origin) const;

    // Starts the kill camera's face follow (FollowMonsterFace) and keeps its handle.
    void StartFollowMonsterFace();
    void StopFollowMonsterFace();
    // The cloak potion's report: a cloaked player is never seen.
    void Cloak(bool isCloaked) { isPlayerCloaked = isCloaked; }
    // A door trigger saw a monster named `_enemyName`: only that monster reacts.
    void DoorDetected(const std::string& _enemyName);
    // Wakes the monster at a random starting position; only the first call counts. A call
    // before the start step takes effect at its end.
    void Activate();
    // Adds `speed` to the patrol speed at once and every 60 s after.
    Task SpeedIncreasing(float speed);
    // Waits a frame, then polls every 0.2 s until the agent's path is ready.
    Task WaitForPathComputedCoroutine();
    // Patrol and chase speeds from the rule tables for the current selection.
    void SetParametersDependentOnDifficultyLevel();

    // Puts the monster back to work after the player revived.
    virtual void Revive();
    // The state the monster starts in when activated.
    virtual void SetInitialState() { state = State::Patrolling; }
    // The state machine's loop; idles while Inactive.
    virtual Task MainLoop();
    // The kill camera, every frame until stopped (this is the plain variant).
    virtual Task FollowMonsterFace();
    // The player won: the monster stands still for good.
    virtual void PlayerWin();

    // Read-only views for other components, the dump and tests.
    State CurrentState() const { return state; }
    bool active() const { return isActive; }
    bool cloaked() const { return isPlayerCloaked; }
    bool doorDetected() const { return isDoorDetected; }
    float PatrolSpeed() const { return patrolSpeed; }
    float ChaseSpeed() const { return chaseSpeed; }
    Transform* Target() const { return target; }
    GameObject* PlayerObject() const { return player; }
    Transform* PlayerHeart() const { return playerHeart; }
    float InitialPlayerFieldOfView() const { return initialValuePlayerCameraFoV; }
    TaskHandle MainLoopTask() const { return mainLoop; }
    TaskHandle KillTask() const { return killTask; }
    TaskHandle SpeedTask() const { return speedTask; }
    TaskHandle FollowMonsterFaceTask() const { return followMonsterFaceCoroutine; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // The shared tasks of the state machine. The patrol picks its target through
    // FindNewTarget; chases aim at ChaseTarget; the kill is the monster's own.
    virtual Task DoPatrol();
    virtual Task DoChase();
    virtual Task DoCheckLastKnownLocation();
    virtual Task DoAttack() = 0;
    // Picks the next patrol target and sends the agent there.
    virtual void FindNewTarget() = 0;
    // Where chases and the last-known-location walk aim: the player's root by default.
    virtual Transform* ChaseTarget() const { return playerT; }
    // The kill starts when the heart comes closer to the ray origin than this (squared metres).
    virtual float AttackThreshold() const { return 2.0f; }

    // The patrol's checks once the agent walks: door, sight, arrival; every 0.1 s.
    Task PatrolChecks();

    // What a monster adds to the shared tasks (the Dog's meat and its visits; Charlie's
    // portals). Each check of the patrol, the chase and the walk to the last known place
    // first asks whether something makes it stop (true: the task ends at once).
    virtual bool Distracted() { return false; }
    // A door report made it give up its target or its chase.
    virtual void DoorGaveUp() {}
    // The patrol saw the player.
    virtual void SightedOnPatrol() {}
    // The patrol reached its target: by default it picks the next one.
    virtual void PatrolTargetReached() { FindNewTarget(); }
    // Checked on patrol after arrival; true ends the patrol (the Dog's visit).
    virtual bool PatrolInterrupted() { return false; }
    // Before the chase's first check (the Dog runs).
    virtual void ChaseStarting() {}

    // Of `places`, the one farthest from `from` (the first among equals), or null when
    // none lies farther than 0.
    static GameObject* Farthest(const std::vector<GameObject*>& places, const glm::vec3& from);
    // Kill steps shared by the monsters: the player is dead and loses control...
    void KillPlayer();
    // ...and the monster turns to the player and holds still.
    void HoldStillFacingPlayer(bool stopAgentFirst);
    // Narrows the player's view to `fieldOfView` over 0.5 s.
    void NarrowView(float fieldOfView);
    // Sets the player camera's field of view (each step of the kill's narrowing).
    void UpdateFieldOfView(float f);
    // One frame of the face-to-face kill camera: the monster's face hangs 1 m in front
    // of the player's view, turning to face it.
    void FaceToFaceStep();
    // Sets "die" on the player body's animator, when there is a body.
    void SetBodyDying(bool dying);
    // Starts the kill in a task of its own, so that it outlives the main loop it stops.
    Task RunKill();
    // The face-to-face kill of Rizuzi and Charlie: the body dies, the attack plays, the
    // player loses control, the monster's shout (group "Enemy"), the view narrows to
    // `fieldOfView` and turns to the face; 1 s, 1 s, the fade to black, 2 s.
    Task KillFaceToFace(std::string_view shout, float fieldOfView);
    // Clears the "attack" trigger once the attack animation has had its time (3 s).
    Task ExampleCoroutine();

    State state = State::Inactive;

    GameObject* player = nullptr;
    GameObject* playerCamera = nullptr;
    Transform* playerT = nullptr;
    Transform* target = nullptr;
    Transform* playerHeart = nullptr;
    Camera* playerCameraComponent = nullptr;
    FirstPersonCamera* playerCameraController = nullptr;
    GameObject* ch = nullptr;  // the player body (tag "player"), when there is one
    bool isActive = false;
    bool isPlayerDead = false;
    bool isPlayerCloaked = false;
    bool isDoorDetected = false;
    std::vector<GameObject*> startingPositions;
    float patrolSpeed = 0.0f;
    float chaseSpeed = 0.0f;
    float initialValuePlayerCameraFoV = 60.0f;
    TaskHandle mainLoop;
    TaskHandle followMonsterFaceCoroutine;
    TaskHandle killTask;
    TaskHandle speedTask;

private:
    Task PostActivatedAfter(float seconds);

    int localPlayerLayer_ = Layers::LocalPlayer;
    bool startDone_ = false;
    bool activationWaiting_ = false;  // woken before the start step
    // The light on the monster camera's object: lit exactly while that camera is on.
    Light* cameraLight_ = nullptr;
    // Only the first MONSTER_ACTIVATED counts, so this observer leaves after it.
    Subscription activated_;
};

template <>
struct EnumNames<EnemyParent::State> {
    static constexpr std::array<std::string_view, 7> names{
        "Inactive", "Patrolling", "Chasing", "Attack", "__Empty", "CheckLastKnownLocation", "Eating"};
};

}  // namespace ocels
