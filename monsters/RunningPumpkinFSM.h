#pragma once
// A running pumpkin of Halloween games: it spins in place until the player comes within
// 2 m, then runs in bursts of about 2 s to a node more than 1 m above or below the
// player, sits there and can be picked up; every pickup sends every seated pumpkin off
// again. Outside Halloween it switches itself off.
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"
#include "engine/core/MessageBus.h"
#include "engine/physics/Layers.h"
#include "rules/EnumNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ocels {

class Animator;
class Collider;
class NavMeshAgent;
class Transform;

class RunningPumpkinFSM : public Component {
    OCELS_COMPONENT(RunningPumpkinFSM)
public:
    enum class State : int32_t { Inactive = 0, Running = 1, WaitingForPlayer = 2, Sitting = 3 };

    static constexpr float kWakeDistance = 2.0f;     // the player this close sets it running
    static constexpr float kBurst = 2.0f;            // seconds of running before it waits again
    static constexpr float kArrived = 1.0f;          // metres from its node that count as there
    static constexpr float kOtherHeight = 1.0f;      // a node must lie more than this above or below the player
    static constexpr float kSpinSpeed = 180.0f;      // degrees per second while it waits

    // Set in the scene, or taken from its own object.
    NavMeshAgent* agent = nullptr;
    Animator* animator = nullptr;
    Transform* raycastOrigin = nullptr;
    LayerMask playerRaycastLayers;
    float runningProbingDelay = 0.1f;

    // Picks a node, sets WaitingForPlayer and starts the main loop.
    void Activate();
    // PUMPKIN_PICKED_UP while it sits.
    void PumpkinPickedUp() { pumpkinJustPickedUp = true; }
    // Sends the agent to a random node at another height than the player's.
    void FindNewTarget();
    // One ray from the ray-cast origin to the heart, up to 18 m (no cloak test).
    bool RaycastPlayer() const;

    State CurrentState() const { return state; }
    Collider* PickUpCollider() const { return pickUpCollider; }
    GameObject* TargetNode() const { return target_; }

protected:
    void OnEnable() override;

private:
    Task MainLoop();
    Task DoRunning();
    Task DoSitting();
    Task DoWaitingForPlayer();
    Task PlaySound(std::string soundVariation);
    Task WaitForPathComputedCoroutine();
    void StartSound(const char* variation);
    void StopSound();
    void ResetTriggers();

    State state = State::Inactive;
    std::vector<GameObject*> nodes;
    Collider* pickUpCollider = nullptr;
    Transform* playerHeart = nullptr;
    GameObject* target_ = nullptr;
    TaskHandle mainLoop;
    TaskHandle soundCoroutine;
    VoiceHandle voice_;
    bool pumpkinJustPickedUp = false;
    bool enabledBefore_ = false;
    bool warnedNoNode_ = false;
    Subscription pickedUp_;
};

template <>
struct EnumNames<RunningPumpkinFSM::State> {
    static constexpr std::array<std::string_view, 4> names{"Inactive", "Running", "WaitingForPlayer", "Sitting"};
};

}  // namespace ocels
