#include "engine/nav/NavMeshAgent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/detail/NavMeshImpl.h"

#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace ocels {

namespace {
constexpr float kArrived = 1e-3f;   // closer than this to the stopping point counts as there
constexpr float kMovedByHand = 1e-4f;

glm::vec3 up(float y) { return {0.0f, y, 0.0f}; }
}  // namespace

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    mesh_ = &scene().System<NavMesh>();
    mesh_->Register(*this);
    generation_ = mesh_->generation();
    PlaceOnMesh(*mesh_, transform().position() - up(baseOffset));
}

void NavMeshAgent::OnDisable() {
    if (mesh_) mesh_->Unregister(*this);
    ResetPath();
    // An agent switched on again starts afresh: walking, once it has somewhere to go.
    isStopped_ = false;
    velocity_ = {};
    currentSpeed_ = 0;
    polyRef_ = 0;
}

void NavMeshAgent::OnDestroy() {
    if (mesh_) mesh_->Unregister(*this);
    mesh_ = nullptr;
}

bool NavMeshAgent::PlaceOnMesh(NavMesh& mesh, const glm::vec3& near) {
    generation_ = mesh.generation();
    glm::vec3 onMesh;
    polyRef_ = mesh.impl().Nearest(near, mesh.queryExtents, onMesh);
    if (!polyRef_) return false;
    position_ = pathPoint_ = onMesh;
    if (updatePosition) transform().SetPosition(position_ + up(baseOffset));
    lastWritten_ = transform().position();
    return true;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    wantsDestination_ = true;
    pathPending_ = true;
    if (!polyRef_ && mesh_ && isActiveAndEnabled()) PlaceOnMesh(*mesh_, transform().position() - up(baseOffset));
    return polyRef_ != 0;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (path.corners.size() < 2 || path.status == NavMeshPathStatus::PathInvalid) {
        ResetPath();
        return false;
    }
    path_ = path;
    corner_ = 1;
    pathPoint_ = position_;
    destination_ = path.corners.back();
    wantsDestination_ = true;
    pathPending_ = false;
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
    corner_ = 1;
    pathPending_ = false;
    wantsDestination_ = false;
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    NavMesh* mesh = mesh_ ? mesh_ : scene().FindSystem<NavMesh>();
    ResetPath();
    velocity_ = {};
    currentSpeed_ = 0;
    if (!mesh) return false;
    return PlaceOnMesh(*mesh, position - up(baseOffset));
}

float NavMeshAgent::remainingDistance() const {
    if (pathPending_) return std::numeric_limits<float>::infinity();
    if (path_.corners.size() < 2) return 0.0f;
    float d = 0;
    glm::vec3 at = pathPoint_;
    for (size_t i = corner_; i < path_.corners.size(); ++i) {
        d += glm::distance(at, path_.corners[i]);
        at = path_.corners[i];
    }
    return d;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    return corner_ < path_.corners.size() ? path_.corners[corner_] : position_;
}

void NavMeshAgent::Repath(NavMesh& mesh) {
    pathPending_ = false;
    glm::vec3 goal;
    dtPolyRef goalRef = mesh.impl().Nearest(destination_, mesh.queryExtents, goal);
    if (!goalRef) {
        // Nothing on the mesh near the destination: no way to go.
        path_.Clear();
        return;
    }
    mesh.impl().PathBetween(static_cast<dtPolyRef>(polyRef_), position_, goalRef, goal, path_);
    corner_ = 1;
    pathPoint_ = position_;
}

void NavMeshAgent::Turn(const glm::vec3& direction, float dt) {
    glm::vec3 flat(direction.x, 0.0f, direction.z);
    if (glm::length(flat) < 1e-4f) return;
    Transform& t = transform();
    glm::quat want = glm::quatLookAt(-glm::normalize(flat), glm::vec3(0, 1, 0));  // forward is +z
    glm::quat have = t.rotation();
    float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(have) * want)));
    float maxStep = angularSpeed * dt;
    if (angle <= maxStep || angle < 1e-3f) t.SetRotation(want);
    else t.SetRotation(glm::slerp(have, want, maxStep / angle));
}

void NavMeshAgent::Step(NavMesh& mesh, float dt) {
    auto& m = mesh.impl();
    if (!m.query) {
        polyRef_ = 0;
        return;
    }
    Transform& t = transform();
    if (generation_ != mesh.generation()) polyRef_ = 0;  // rebuilt: our polygon is gone
    // Moved by hand (a teleport, a cut-scene): carry on from there.
    bool moved = updatePosition && glm::distance(t.position(), lastWritten_) > kMovedByHand;
    if (!polyRef_ || moved) {
        if (!PlaceOnMesh(mesh, t.position() - up(baseOffset))) return;
        if (wantsDestination_) pathPending_ = true;
    }
    if (pathPending_) Repath(mesh);

    // How fast to go: up to speed, braking towards the stopping point. That point lies a
    // hair inside the stopping distance, so an agent that has arrived reads a remaining
    // distance below it: "remaining < stoppingDistance" is how scripts test arrival, and
    // stopping exactly on the line would leave them waiting forever on rounding.
    const float stopAt = std::max(stoppingDistance - 2.0f * kArrived, 0.0f);
    float left = hasPath() ? remainingDistance() - stopAt : 0.0f;
    float want = 0;
    if (hasPath() && !isStopped_ && left > kArrived) {
        want = speed;
        if (autoBraking) want = std::min(want, std::sqrt(2.0f * std::max(acceleration, 0.01f) * left));
    }
    currentSpeed_ = std::min(currentSpeed_, std::max(speed, 0.0f));
    if (hasPath() && !autoBraking && left <= kArrived) currentSpeed_ = 0;
    float accel = std::max(acceleration, 0.0f) * dt;
    currentSpeed_ = currentSpeed_ < want ? std::min(want, currentSpeed_ + accel) : std::max(want, currentSpeed_ - accel);

    // Walk the corners, never past the stopping point.
    float step = std::min(currentSpeed_ * dt, std::max(left, 0.0f));
    glm::vec3 target = pathPoint_;
    glm::vec3 heading(0.0f);
    while (step > 0 && corner_ < path_.corners.size()) {
        glm::vec3 c = path_.corners[corner_];
        float d = glm::distance(target, c);
        if (d > 1e-6f) heading = (c - target) / d;
        if (d <= step) {
            target = c;
            step -= d;
            if (corner_ + 1 < path_.corners.size()) ++corner_;
            else break;
        } else {
            target += heading * step;
            step = 0;
        }
    }
    // A step that ended on a corner heads for the next one.
    if (corner_ < path_.corners.size() && glm::distance(target, path_.corners[corner_]) < 1e-5f &&
        corner_ + 1 < path_.corners.size())
        ++corner_;

    glm::vec3 before = position_;
    if (target != pathPoint_) {
        // Along the surface from our polygon, so the agent never leaves the mesh.
        dtPolyRef visited[16];
        int nvisited = 0;
        float result[3];
        if (dtStatusSucceed(m.query->moveAlongSurface(static_cast<dtPolyRef>(polyRef_), &position_.x, &target.x,
                                                      &m.filter, result, visited, &nvisited, 16)) &&
            nvisited > 0) {
            polyRef_ = visited[nvisited - 1];
            position_ = {result[0], result[1], result[2]};
            float h;
            if (dtStatusSucceed(m.query->getPolyHeight(static_cast<dtPolyRef>(polyRef_), &position_.x, &h)))
                position_.y = h;
        }
        // Held back by an edge: measure from where the agent really is from now on.
        glm::vec2 off(position_.x - target.x, position_.z - target.z);
        pathPoint_ = glm::length(off) > 0.05f ? position_ : target;
    }
    velocity_ = (position_ - before) / dt;

    if (updatePosition) {
        t.SetPosition(position_ + up(baseOffset));
        lastWritten_ = t.position();
    }
    if (updateRotation && glm::length(heading) > 0) Turn(heading, dt);
}

}  // namespace ocels
