#pragma once
// A plain node patroller for agents that are not monsters (rats, extras): walks to a
// random node, waits to arrive, picks the next. Its target's position is handed to the
// agent every 0.5 s, so a moving target is followed.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace ocels {

class GameObject;
class NavMeshAgent;
class Transform;

class NavAgent : public Component {
    OCELS_COMPONENT(NavAgent)
public:
    std::vector<GameObject*> _nodes;  // set in the scene; empty: every object tagged "node"
    Transform* target = nullptr;

    // Starts the patrol task.
    void Patrol();
    // Stops patrolling and follows the player.
    void SetPlayerAsTarget();
    void SetTargetT(Transform* t) { target = t; }
    void SetTargetGO(GameObject* go);
    // Goes straight to `position`, following no target.
    void SetTargetV3(const glm::vec3& position);
    // A random node becomes the target and the destination.
    void FindNewTarget();
    // Start the waiting tasks on their own.
    TaskHandle WaitForPathComputed();
    TaskHandle WaitForTargetReached();

    float reachedDistance() const { return reachedDistance_; }
    bool patrolling() const { return IsRunning(patrol_); }

protected:
    void OnEnable() override;

private:
    bool TakeAgent();
    Task FollowTarget();
    Task PatrolTask();
    Task PathComputed();
    Task TargetReached();

    NavMeshAgent* agent_ = nullptr;
    float reachedDistance_ = 0.1f;
    TaskHandle patrol_;
};

// Sets its object's NavAgent patrolling when enabled.
class Patrol : public Component {
    OCELS_COMPONENT(Patrol)
protected:
    void OnEnable() override;
};

}  // namespace ocels
