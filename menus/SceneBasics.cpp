/*
 * Creates a new object with the two components on it at every call, so call it once per scene.
 */
#include "menus/SceneBasics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "rules/MKCleaner.h"
#include "services/LevelLoadedCustomEvent.h"

namespace ocels {

void SceneBasics::Add(Scene& scene) {
    GameObject& basics = scene.CreateObject(kName);
    basics.AddComponent<LevelLoadedCustomEvent>();
    basics.AddComponent<MKCleaner>();
}

}  // namespace ocels
