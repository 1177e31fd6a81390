#include "player/ShakeCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>

namespace ocels {

void ShakeCamera::Update() {
    glm::vec3 e = transform().eulerAngles();
    transform().SetEulerAngles({e.x, e.y, kRollDegrees * std::sin(Time::time())});
}

}  // namespace ocels
