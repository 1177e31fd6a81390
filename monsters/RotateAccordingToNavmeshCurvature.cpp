#include "monsters/RotateAccordingToNavmeshCurvature.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "monsters/MonsterMath.h"
#include "player/PlayerManager.h"
#include "rules/Messages.h"

#include <cmath>

namespace ocels {

void RotateAccordingToNavmeshCurvature::Awake() {
    Observe(Messages::DEATH, [this] { playerDead_ = true; });
    Observe(Messages::REVIVE, [this] { playerDead_ = false; });
}

void RotateAccordingToNavmeshCurvature::OnEnable() {
    if (!monsterT) return;
    // The model goes its own way so that its pitch does not tilt the agent.
    if (Transform* parent = monsterT->parent()) {
        oldParent_ = parent;
        monsterT->SetParent(nullptr, true);
    }
}

void RotateAccordingToNavmeshCurvature::Update() {
    if (!monsterT) return;
    if (playerDead_) {
        if (GameObject* player = PlayerManager::Instance().Player()) {
            glm::vec3 at = player->transform.position();
            at.y = monsterT->position().y;
            monsterT->LookAt(at);
        }
        return;
    }
    if (!oldParent_) return;
    monsterT->SetPosition(oldParent_->position());
    const NavMesh* mesh = scene().FindSystem<NavMesh>();
    if (!mesh) return;
    glm::vec3 from = transform().position();
    NavMeshHit hit;
    if (!mesh->SamplePosition(from + transform().forward() * lookAhead, kSampleRadius, hit)) return;
    glm::vec3 dir = hit.position - from;
    float length = glm::length(dir);
    if (length < 1e-5f) return;
    // Positive pitch looks down, as in the transform's Euler angles.
    float wantPitch = glm::degrees(std::asin(std::clamp(-dir.y / length, -1.0f, 1.0f)));
    float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    float pitch = monsterT->eulerAngles().x;
    if (pitch > 180.0f) pitch -= 360.0f;
    pitch += (wantPitch - pitch) * std::clamp(Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    monsterT->SetEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace ocels
