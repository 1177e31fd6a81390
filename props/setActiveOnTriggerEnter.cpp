#include "props/setActiveOnTriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace ocels {

void setActiveOnTriggerEnter::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    for (GameObject* o : objectsToSet)
        if (o) o->SetActive(active);
    if (selfDestroy) scene().Destroy(gameObject());
}

}  // namespace ocels
