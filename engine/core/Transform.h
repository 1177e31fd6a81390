#pragma once
// Position, rotation and scale of a scene object, with a parent and children.
// Conventions: y is up and an object looks along its local +z (forward).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace ocels {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    // Euler angles in degrees (pitch about x, yaw about y, roll about z).
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    // Turns the object so that its forward points at `target`.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Rotates by euler degrees about the object's own axes.
    void Rotate(const glm::vec3& degrees);

    Transform* parent() const { return parent_; }
    // Re-parents; with `worldPositionStays` the world pose is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(static_cast<size_t>(i)); }
    // First direct child with this name, or a path "a/b/c" of children.
    Transform* Find(std::string_view nameOrPath) const;
    bool IsChildOf(const Transform& other) const;

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace ocels
