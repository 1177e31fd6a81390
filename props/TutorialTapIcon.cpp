#include "props/TutorialTapIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "menus/TutorialManager.h"
#include "rules/Messages.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace ocels {

void TutorialTapIcon::OnEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (TutorialManager::ShouldPlayTutorial())
        Observe(Messages::MOVEMENT_TUTORIAL_COMPLETED, [this] {
            StopObserving();
            gameObject().SetActive(true);
        });
    if (GameObject* camera = scene().FindWithTag("MainCamera")) playerCameraT = &camera->transform;
    if (!iconTransformToPulse) iconTransformToPulse = &transform();
    scaleStart = iconTransformToPulse->localScale;
    scaleEnd = scaleStart * 0.5f;
    gameObject().SetActive(false);
}

void TutorialTapIcon::Update() {
    if (!iconTransformToPulse) return;
    if (lookAtPlayerCamera && playerCameraT) {
        glm::vec3 to = playerCameraT->position() - iconTransformToPulse->position();
        to.y = 0.0f;
        if (glm::dot(to, to) > 1e-6f) iconTransformToPulse->SetRotation(glm::quat(glm::vec3(0.0f, std::atan2(to.x, to.z), 0.0f)));
    }
    const float t = std::fmod(pulseSpeed * Time::time(), 2.0f);
    const float p = 1.0f - std::fabs(t - 1.0f);
    iconTransformToPulse->localScale = scaleStart + (scaleEnd - scaleStart) * p;
}

void TutorialTapIcon::Clicked() {
    InteractionEnd();
    if (relayTapTo) relayTapTo->TryInteract();
    gameObject().SetActive(false);
}

}  // namespace ocels
