#include "monsters/EnemyCameraSettings.h"

#include "engine/render/Camera.h"
#include "rules/GlobalState.h"
#include "rules/Messages.h"

namespace ocels {

void EnemyCameraSettings::Awake() {
    Observe<bool>(Messages::GHOST_VISION, [this](bool on) {
        if (cam) cam->SetEnabled(on);
    });
}

void EnemyCameraSettings::OnEnable() {
    if (!cam) return;
    cam->rect = ViewportRect{GlobalState::enemy == Enemy::Double ? shift : 0.0f, 0.0f, 1.0f, 1.0f};
}

}  // namespace ocels
