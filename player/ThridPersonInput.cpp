#include "player/ThridPersonInput.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "rules/GlobalState.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ocels {

void ThridPersonInput::Start() {
    const bool third = GlobalState::mkmkmkmkm == cam::tps;
    if (!third) {
        if (orbitCamera) orbitCamera->gameObject().SetActive(false);
        gameObject().SetActive(false);
        return;
    }
    // The eyes stay where they are (taps still aim from them); only the picture changes.
    if (Transform* rig = transform().parent())
        for (Camera* c : rig->gameObject().GetComponentsInChildren<Camera>())
            if (c != orbitCamera) c->SetEnabled(false);
    if (orbitCamera) orbitCamera->gameObject().SetActive(true);
    animator_ = GetComponent<Animator>();
    if (Transform* rig = transform().parent()) eyes_ = rig->gameObject().GetComponentInChildren<FirstPersonCamera>(true);
}

void ThridPersonInput::AnimateBody() {
    if (!animator_) return;
    const bool drunk = eyes_ && (eyes_->swayRoll != 0.0f || eyes_->swayPitch != 0.0f || eyes_->swayYaw != 0.0f);
    animator_->SetBool("pois", drunk);
}

glm::vec3 ThridPersonInput::CameraPlace() const {
    const glm::vec3 body = transform().position();
    const glm::vec3 forward = transform().forward();
    const float facing = glm::degrees(std::atan2(forward.x, forward.z));
    const glm::mat4 turn = glm::rotate(glm::mat4(1.0f), glm::radians(facing + CameraAngle), glm::vec3(0, 1, 0));
    const glm::vec3 wanted = body + glm::vec3(turn * glm::vec4(kOffset, 0.0f));
    const glm::vec3 target = body + glm::vec3(0, kLookHeight, 0);
    const glm::vec3 toCamera = wanted - target;
    const float distance = glm::length(toCamera);
    if (distance < 1e-4f) return wanted;
    const glm::vec3 dir = toCamera / distance;
    RaycastHit hit;
    // Walls and furniture stop it; the player's own body and the props it taps do not.
    const LayerMask solid = LayerMask::DefaultRaycastLayers() & ~LayerMask::GetMask("LocalPlayer", "Interactable");
    if (Physics::SphereCast(target, kCameraRadius, dir, distance, solid, hit))
        return target + dir * std::max(hit.distance - 0.05f, 0.2f);
    return wanted;
}

void ThridPersonInput::LateUpdate() {
    AnimateBody();
    CameraAngle += touchDrag * CameraAngleSpeed;
    touchDrag = 0.0f;
    if (!orbitCamera) return;
    Transform& cam = orbitCamera->gameObject().transform;
    cam.SetPosition(CameraPlace());
    cam.LookAt(transform().position() + glm::vec3(0, kLookHeight, 0));
}

}  // namespace ocels
