#include "props/Teleport.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace ocels {

void Teleport::Start() {
    exitGates = scene().FindGameObjectsWithTag(kExitTag);
    Audio::PlaySound3DAtTransform("fx", transform(), "teleportLoop");
}

void Teleport::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player") || exitGates.empty()) return;
    player = &other.gameObject();
    Audio::PlaySound3DAtTransform("fx", transform(), "teleportJump");
    const GameObject* exit = exitGates[static_cast<size_t>(Random::Range(0, static_cast<int>(exitGates.size())))];
    const glm::vec3 to = exit->transform.position();
    // The controller keeps its own idea of where the body is: move it through the controller.
    if (auto* controller = player->GetComponent<FirstPersonController>()) controller->SetPosition(to);
    else player->transform.SetPosition(to);
    Physics::SyncTransforms();
}

}  // namespace ocels
