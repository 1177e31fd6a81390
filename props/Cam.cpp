#include "props/Cam.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace ocels {

void Cam::Update() { transform().Rotate({0.0f, speed * Time::deltaTime(), 0.0f}); }

}  // namespace ocels
