#include "game/PlayerKinds.h"

#include "content/FirstPersonRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CharacterModel.h"
#include "engine/level/LevelKinds.h"
#include "player/ThridPersonInput.h"
#include "props/InteractionManager.h"
#include "rules/EnumNames.h"
#include "rules/GlobalState.h"

namespace ocels {

namespace {
// The chosen character's body on the player, and the orbit camera that follows it; both
// switch themselves off in first-person view.
void AddThirdPersonView(GameObject& player) {
    Scene& scene = player.scene();
    GameObject& body = scene.CreateObject("PlayerBody", &player.transform);
    body.AddComponent<CharacterModel>(std::string(ToString(GlobalState::chchchc)));
    body.AddComponent<Animator>();
    GameObject& eyes = scene.CreateObject("ThirdPersonCamera");
    eyes.SetTag("MainCamera");
    Camera& camera = eyes.AddComponent<Camera>();
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 200.0f;
    camera.depth = 1.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0, 0, 0, 1};
    body.AddComponent<ThridPersonInput>().orbitCamera = &camera;
    // Off from the start in first-person view, so nothing takes the orbit camera for the main one.
    const bool third = GlobalState::mkmkmkmkm == cam::tps;
    eyes.SetActive(third);
    body.SetActive(third);
}
}  // namespace

void RegisterPlayerKinds() {
    LevelKinds::Register("Player", [](GameObject& object, const LevelObject&) {
        FirstPersonRig::EquipBody(object);
        AddThirdPersonView(object);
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
