#pragma once
// The base of the physics shapes. A collider's physics handle exists while the component
// is enabled on an active object; its pose follows the object's world transform (scale
// included), its collision filter is the object's layer.
//
// Static colliders (no Rigidbody, never moved) cost nothing per step beyond a pose
// check; a collider whose transform changes becomes a moving one and is tracked for
// triggers from then on.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace ocels {

class Rigidbody;
class PhysicsWorld;

namespace detail {
struct ColliderBody;
struct ShapeHandle;
}  // namespace detail

// An axis-aligned box in world space.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    bool Contains(const glm::vec3& p) const {
        return glm::all(glm::greaterThanEqual(p, min)) && glm::all(glm::lessThanEqual(p, max));
    }
};

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    std::string_view typeName() const override { return "Collider"; }

    // A trigger reports OnTriggerEnter/Exit instead of blocking, and queries skip it by default.
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);

    // Offset of the shape in the object's local space.
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& center);

    // Level geometry that never moves: the world stops checking its pose every step, which
    // is most of a frame's physics cost in a level of hundreds of boxes. Moving it by hand
    // afterwards needs PhysicsWorld::SyncCollider.
    bool isStatic() const { return isStatic_; }
    void SetStatic(bool isStatic);

    // The Rigidbody on this object or a parent, if any.
    Rigidbody* attachedRigidbody() const;
    // World bounds of the shape as the physics world sees it (empty when not live).
    Bounds bounds() const;
    // True while the collider is in the physics world.
    bool live() const { return body_ != nullptr; }

    // Engine side: the physics shape for the given world scale.
    virtual std::unique_ptr<detail::ShapeHandle> MakeShape(const glm::vec3& scale) const = 0;
    detail::ColliderBody* body() const { return body_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Subclasses call this when a shape parameter changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody;

    bool isTrigger_ = false;
    bool isStatic_ = false;
    bool moved_ = false;  // its transform has changed since it first came up
    glm::vec3 center_{0.0f};
    std::unique_ptr<detail::ColliderBody> body_;
};

}  // namespace ocels
