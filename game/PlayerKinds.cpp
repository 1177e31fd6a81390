#include "game/PlayerKinds.h"

#include "content/FirstPersonRig.h"
#include "engine/core/Scene.h"
#include "engine/level/LevelKinds.h"
#include "props/InteractionManager.h"

namespace ocels {

void RegisterPlayerKinds() {
    LevelKinds::Register("Player", [](GameObject& object, const LevelObject&) {
        FirstPersonRig::EquipBody(object);
        // Every level with a player taps props. Made here rather than through Instance():
        // the scene being built is not the active one yet.
        Scene& scene = object.scene();
        if (!scene.FindObjectOfType<InteractionManager>(true))
            scene.CreateObject("InteractionManager").AddComponent<InteractionManager>();
    });
    LevelKinds::Register("PlayerCamera",
                         [](GameObject& object, const LevelObject&) { FirstPersonRig::EquipCamera(object); });
}

}  // namespace ocels
