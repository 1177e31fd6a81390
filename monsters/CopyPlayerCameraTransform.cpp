#include "monsters/CopyPlayerCameraTransform.h"

#include "engine/core/GameObject.h"
#include "player/PlayerManager.h"

namespace ocels {

void CopyPlayerCameraTransform::LateUpdate() {
    GameObject* cam = PlayerManager::Instance().PlayerCamera();
    if (!cam || cam == &gameObject()) return;
    transform().SetPosition(cam->transform.position());
    transform().SetRotation(cam->transform.rotation());
}

}  // namespace ocels
