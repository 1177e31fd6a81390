#include "props/toggleFloorLights.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace ocels {

void toggleFloorLights::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (floorToActivate) floorToActivate->SetActive(true);
    if (floorToDeactivate) floorToDeactivate->SetActive(false);
}

}  // namespace ocels
