/*
 * Each frame advances the object's local yaw by speed times frame time, wrapped at 360 so it stays
 * small.
 */
#include "menus/PreviewTurntable.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace ocels {

void PreviewTurntable::Update() {
    glm::vec3 e = gameObject().transform.localEulerAngles();
    e.y = std::fmod(e.y + degreesPerSecond * Time::deltaTime(), 360.0f);
    gameObject().transform.SetLocalEulerAngles(e);
}

}  // namespace ocels
