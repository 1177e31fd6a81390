#pragma once
// The third-person view of a level: the chosen character's body walks with the player, and
// an orbit camera follows it from behind and above, looking at a point over its head. The
// camera keeps out of walls: a sphere cast from that point towards its place stops it at
// the first wall. In first-person view the body and the orbit camera stay off.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace ocels {

class Animator;
class Camera;
class FirstPersonCamera;
class GameObject;

class ThridPersonInput : public Component {
    OCELS_COMPONENT(ThridPersonInput)
public:
    static constexpr glm::vec3 kOffset{0.0f, 3.0f, -4.0f};  // behind and above the body
    static constexpr float kLookHeight = 2.0f;
    static constexpr float kCameraRadius = 0.3f;

    Camera* orbitCamera = nullptr;   // set in the scene
    float CameraAngle = 0.0f;        // degrees about the body, added to where it faces
    float CameraAngleSpeed = 0.2f;   // degrees per unit of drag
    float touchDrag = 0.0f;          // this frame's horizontal drag of the touch field

    // Where the camera goes for the body as it stands now (walls considered).
    glm::vec3 CameraPlace() const;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Walking and running follow the body's own speed; a drunk player's swaying view
    // makes the body stagger ("pois" on its animator).
    void AnimateBody();
    Animator* animator_ = nullptr;
    FirstPersonCamera* eyes_ = nullptr;
};

}  // namespace ocels
