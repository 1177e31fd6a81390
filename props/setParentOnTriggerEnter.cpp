#include "props/setParentOnTriggerEnter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace ocels {

void setParentOnTriggerEnter::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (parentObject) parentObject->transform.SetParent(parentTo ? &parentTo->transform : nullptr, true);
    if (selfDestroy) scene().Destroy(gameObject());
}

}  // namespace ocels
