#include "monsters/CopyPlayerCameraTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace ocels {

void CopyPlayerCameraTransform::LateUpdate() {
    GameObject* cam = scene().FindWithTag("MainCamera");
    if (!cam || cam == &gameObject()) return;
    transform().SetPosition(cam->transform.position());
    transform().SetRotation(cam->transform.rotation());
}

}  // namespace ocels
