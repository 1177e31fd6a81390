#include "monsters/PlayerLink.h"

#include "engine/core/Scene.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/render/Camera.h"

namespace ocels {

PlayerLink PlayerLink::Find(const Scene& scene) {
    PlayerLink link;
    link.player = scene.FindWithTag("Player");
    link.heart = scene.FindWithTag("Heart");
    link.camera = scene.FindWithTag("MainCamera");
    if (link.camera) {
        link.cameraComponent = link.camera->GetComponent<Camera>();
        link.cameraController = link.camera->GetComponent<FirstPersonCamera>();
    }
    return link;
}

}  // namespace ocels
