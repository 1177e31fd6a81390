#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>

namespace ocels {

glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                  glm::scale(glm::mat4(1.0f), localScale);
    return parent_ ? parent_->localToWorld() * m : m;
}

glm::mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

glm::vec3 Transform::position() const {
    return parent_ ? glm::vec3(parent_->localToWorld() * glm::vec4(localPosition, 1.0f)) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
    localPosition = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(world, 1.0f)) : world;
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    localRotation = parent_ ? glm::inverse(parent_->rotation()) * world : world;
}

namespace {
// Yaw, then pitch, then roll: the usual order for a first-person view.
glm::quat fromEuler(const glm::vec3& deg) {
    glm::vec3 r = glm::radians(deg);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
glm::vec3 toEuler(const glm::quat& q) {
    // Inverse of fromEuler (Y * X * Z order).
    glm::mat3 m = glm::mat3_cast(q);
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    for (int i = 0; i < 3; ++i) {
        if (d[i] < 0) d[i] += 360.0f;
        if (d[i] >= 360.0f) d[i] -= 360.0f;
    }
    return d;
}
}  // namespace

glm::vec3 Transform::eulerAngles() const { return toEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& d) { SetRotation(fromEuler(d)); }
glm::vec3 Transform::localEulerAngles() const { return toEuler(localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& d) { localRotation = fromEuler(d); }

glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale : localScale;
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorld() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocal() * glm::vec4(p, 1.0f));
}
glm::vec3 Transform::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    glm::vec3 up = worldUp;
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::Rotate(const glm::vec3& degrees) { localRotation = localRotation * fromEuler(degrees); }

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    glm::vec3 wp = position();
    glm::quat wr = rotation();
    glm::vec3 ws = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        localScale = ws / ps;
    }
    owner_->OnParentChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : at->children_) {
            if (c->owner_->name == head) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace ocels
