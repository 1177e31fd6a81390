#include "props/LiftCabin.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "player/PlayerManager.h"

#include <algorithm>
#include <cmath>

namespace ocels {

void LiftCabin::Update() {
    if (!anim) return;
    const float y = transform().position().y;
    for (int k = 1; k <= 3; ++k) {
        if (k == stop_ || !anim->GetBool(std::string(1, static_cast<char>('0' + k)))) continue;
        stop_ = k;
        speed_ = std::abs(stops[static_cast<size_t>(k - 1)] - y) / kTravel;
    }
    if (stop_ == 0) return;
    const float limit = speed_ * Time::deltaTime();
    const float rise = std::clamp(stops[static_cast<size_t>(stop_ - 1)] - y, -limit, limit);
    if (rise == 0.0f) return;
    Carry(rise);
    transform().SetPosition(transform().position() + glm::vec3(0.0f, rise, 0.0f));
    Physics::SyncTransforms();
}

void LiftCabin::Carry(float rise) {
    GameObject* player = PlayerManager::Instance().Player();
    if (!player) return;
    const glm::vec3 feet = player->transform.position();
    const glm::vec3 local = transform().InverseTransformPoint(feet);
    if (std::abs(local.x) > halfWidth || std::abs(local.z) > halfDepth || local.y < -0.4f || local.y > 1.2f) return;
    // Not through the controller's SetPosition, which would stop a walk on every frame.
    player->transform.SetPosition(feet + glm::vec3(0.0f, rise, 0.0f));
}

}  // namespace ocels
