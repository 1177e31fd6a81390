#pragma once
// Builds the first-person player the way every level has it:
//
//   "Player"     tag "Player", layer "LocalPlayer", feet at its position: a capsule
//                (radius 0.3, height 1.8), the event handler, the input component, the
//                controller and the footstep effects (off until the level switches
//                them on)
//     "Heart"      tag "Heart", the chest marker monsters aim at, 1.2 above the feet
//     "MainCamera" tag "MainCamera", eyes 1.6 above the feet: the camera, the
//                  controller's camera component and the audio listener
//
// Tuning values and the "Run" and "Drunk" presets come from assets/fpc/controller.json.
#include <nlohmann/json.hpp>

#include <glm/glm.hpp>

#include <string>

namespace ocels {

class GameObject;
class Scene;

class FirstPersonRig {
public:
    static constexpr float kRadius = 0.3f;
    static constexpr float kHeight = 1.8f;
    static constexpr float kHeartHeight = 1.2f;
    static constexpr float kEyeHeight = 1.6f;

    // Creates the player in `scene` with its feet at `position`, facing `yawDegrees`.
    static GameObject& Build(Scene& scene, const glm::vec3& position, float yawDegrees = 0.0f);
    // Makes an object placed by a level the player's body: tag, layer and components. A
    // capsule collider already on it is kept as the body.
    static void EquipBody(GameObject& player);
    // Makes an object (a child of the body) the player camera.
    static void EquipCamera(GameObject& eyes);

    // Applies a tuning document (values and presets per component type) to the player's
    // components; false with `error` naming the first bad entry (the rest still applies).
    static bool ApplyTuning(GameObject& player, const nlohmann::json& tuning, std::string& error);
    // The tuning the rig uses: assets/fpc/controller.json, read once (empty when unreadable).
    static const nlohmann::json& DefaultTuning();

private:
    // Applies the default tuning to the controller components of one object.
    static void Tune(GameObject& object);
};

}  // namespace ocels
