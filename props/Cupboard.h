#pragma once
// A cupboard door: each tap turns it open to the rotation of `endTransform` or back to
// where it started, over `totalTime`, about its hinge. Its own collider is off while it
// turns. What stands inside does not turn with it (it is handed to a holder at wake-up).
#include "props/Furniture.h"
#include "props/Hinge.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ocels {

class Collider;
class Rigidbody;
class Transform;

class Cupboard : public Furniture {
    OCELS_COMPONENT(Cupboard)
public:
    // Set in the scene.
    Transform* endTransform = nullptr;      // the open rotation
    Rigidbody* rigidb = nullptr;
    Collider* furnitureCollider = nullptr;  // the door's own collider
    Hinge hinge;                            // the edge it turns about

    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};  // when the level started
    glm::vec3 startPosition{0.0f};

    void Clicked() override;
    bool AnswersMousePress() const override { return true; }

protected:
    void Awake() override;
    void Start() override;

private:
    Task Turn(glm::quat from, glm::quat to);
    // Turns the door to `q` about its hinge.
    void Pose(const glm::quat& q);
};

}  // namespace ocels
