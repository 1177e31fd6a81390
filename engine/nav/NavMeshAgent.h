#pragma once
// Walks its object over the scene's NavMesh towards a destination.
//
// SetDestination asks for a path; it is computed at the next agent update (after the
// Update phase of the frame), so pathPending is true until then. While pathPending,
// remainingDistance is infinite (not yet known); with no path it is 0. The path is kept
// after arrival (hasPath stays true, remainingDistance is the distance left, at most
// about stoppingDistance) until ResetPath or a new destination.
//
// Each frame the agent moves along the path corners at up to `speed`, speeding up and
// slowing down at `acceleration`, braking to stop within stoppingDistance of the end
// when autoBraking is on, and stays on the mesh surface. While updatePosition is on,
// moving the object's transform by hand teleports the agent there (snapped to the mesh;
// the path is asked again).
// Disabling the agent drops its path and its stop. No avoidance between agents.
#include "engine/core/Component.h"
#include "engine/nav/NavMeshTypes.h"

#include <glm/glm.hpp>

#include <limits>

namespace ocels {

class NavMesh;

class NavMeshAgent : public Component {
    OCELS_COMPONENT(NavMeshAgent)
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    float speed = 3.5f;           // metres per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // metres per second squared
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool updatePosition = true;  // the agent moves the transform
    bool updateRotation = true;  // the agent turns the object along its way
    float baseOffset = 0.0f;     // the transform sits this far above the mesh
    float radius = 0.5f;
    float height = 2.0f;

    // Asks for a path to the point on the mesh nearest `target`. False when the agent is
    // not on a mesh (the destination is still remembered).
    bool SetDestination(const glm::vec3& target);
    const glm::vec3& destination() const { return destination_; }
    // Uses a path computed elsewhere.
    bool SetPath(const NavMeshPath& path);
    // Drops the path; the agent slows to a halt.
    void ResetPath();
    // Moves the agent at once to the mesh point nearest `position`; drops the path.
    // False when no mesh point is near.
    bool Warp(const glm::vec3& position);

    bool isStopped() const { return isStopped_; }
    // A stopped agent brakes and stands, keeping its path.
    void SetStopped(bool stopped) { isStopped_ = stopped; }
    void Stop() { isStopped_ = true; }
    void Resume() { isStopped_ = false; }

    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return !pathPending_ && path_.corners.size() >= 2; }
    NavMeshPathStatus pathStatus() const { return path_.status; }
    const NavMeshPath& path() const { return path_; }
    float remainingDistance() const;
    glm::vec3 velocity() const { return velocity_; }
    // The corner the agent is heading for.
    glm::vec3 steeringTarget() const;
    bool isOnNavMesh() const { return polyRef_ != 0; }
    // The agent's point on the mesh (the transform is baseOffset above it).
    const glm::vec3& nextPosition() const { return position_; }

    // Engine side: one movement step, run by the NavMesh after the Update phase.
    void Step(NavMesh& mesh, float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMesh;

    bool PlaceOnMesh(NavMesh& mesh, const glm::vec3& near);
    void Repath(NavMesh& mesh);
    void Turn(const glm::vec3& direction, float dt);

    NavMesh* mesh_ = nullptr;
    glm::vec3 destination_{0.0f};
    NavMeshPath path_;
    size_t corner_ = 1;  // index of the corner being walked to
    glm::vec3 position_{0.0f};  // on the mesh surface
    glm::vec3 pathPoint_{0.0f}; // the same point on the corner line, which distances are measured from
    glm::vec3 lastWritten_{0.0f};
    glm::vec3 velocity_{0.0f};
    float currentSpeed_ = 0.0f;
    uint64_t polyRef_ = 0;
    uint64_t generation_ = 0;
    bool pathPending_ = false;
    bool wantsDestination_ = false;
    bool isStopped_ = false;
};

}  // namespace ocels
