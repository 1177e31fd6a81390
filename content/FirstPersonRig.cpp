/*
 * Assembles the first-person player from scene objects and components, then sets its numbers from
 * a JSON document. Build makes the body and hangs the heart and eyes under it; EquipBody and
 * EquipCamera do the fitting and can also be used on objects that already exist. Both end in Tune,
 * which looks up each component's type name in the cached default document. ApplyTuning sends a
 * caller's own document through the same ApplyTo, so both routes follow the same rules.
 */
#include "content/FirstPersonRig.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/fpc/FirstPersonInput.h"
#include "engine/fpc/FootstepEffects.h"
#include "engine/fpc/MouseDownDispatcher.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"

#include <fstream>
#include <vector>

namespace ocels {

namespace {

// Applies one component's entry in a fixed order: plain values, the default state taken from them,
// presets, then a reset. A bad item is skipped and the rest still applies; only an entry that is
// not an object stops before the component is touched.
bool ApplyTo(FpcComponent& c, const nlohmann::json& entry, std::string& error) {
    const std::string type(c.typeName());
    bool ok = true;
    // Keeps the first message only: once ok is false, later failures leave the error text alone.
    auto fail = [&](const std::string& what) {
        if (ok) error = type + ": " + what;
        ok = false;
    };
    if (!entry.is_object()) {
        fail("expected an object");
        return false;
    }
    if (auto values = entry.find("values"); values != entry.end()) {
        if (!values->is_object()) fail("'values' is not an object");
        else
            for (auto& [name, v] : values->items()) {
                if (!v.is_number()) fail("value '" + name + "' is not a number");
                else if (!c.SetValue(name, v.get<float>())) fail("unknown value '" + name + "'");
            }
    }
    // The values above are the default state the presets start from.
    c.RefreshDefaultState();
    if (auto presets = entry.find("presets"); presets != entry.end()) {
        if (!presets->is_array()) fail("'presets' is not a list");
        else
            for (auto& p : *presets) {
                if (!p.is_object() || !p.contains("name") || !p["name"].is_string()) {
                    fail("a preset without a name");
                    continue;
                }
                StatePreset preset{p["name"].get<std::string>(), {}};
                auto values = p.find("values");
                // A preset without a "values" object is still added under its name, with no values
                // of its own.
                if (values == p.end() || !values->is_object()) {
                    c.AddPreset(std::move(preset));
                    continue;
                }
                for (auto& [name, v] : values->items()) {
                    // Rejected values are left out of the preset, while the good ones beside them
                    // are kept. The name is checked against the component itself, so a preset can
                    // only hold values the component has.
                    if (!v.is_number()) fail("preset '" + preset.name + "': '" + name + "' is not a number");
                    else if (!c.Value(name)) fail("preset '" + preset.name + "': unknown value '" + name + "'");
                    else preset.values[name] = v.get<float>();
                }
                c.AddPreset(std::move(preset));
            }
    }
    // Reached with or without errors, after the new defaults and presets are in place.
    c.ResetState();
    return ok;
}

}  // namespace

// The children take positions relative to the feet, so a player built at y = 2 has its heart at
// 3.2 and its eyes at 3.6.
GameObject& FirstPersonRig::Build(Scene& scene, const glm::vec3& position, float yawDegrees) {
    GameObject& player = scene.CreateObject("Player");
    player.transform.SetPosition(position);
    player.transform.SetEulerAngles({0.0f, yawDegrees, 0.0f});
    EquipBody(player);

    GameObject& heart = scene.CreateObject("Heart", &player.transform);
    heart.SetTag("Heart");
    heart.layer = Layers::LocalPlayer;
    heart.transform.localPosition = {0.0f, kHeartHeight, 0.0f};

    GameObject& eyes = scene.CreateObject("MainCamera", &player.transform);
    eyes.transform.localPosition = {0.0f, kEyeHeight, 0.0f};
    EquipCamera(eyes);
    return player;
}

void FirstPersonRig::EquipBody(GameObject& player) {
    player.SetTag("Player");
    player.layer = Layers::LocalPlayer;
    // The capsule's centre is half its height up, at 0.9, so it spans 0 to 1.8 and its bottom
    // meets the object's origin at the feet.
    if (!player.GetComponent<CapsuleCollider>())
        player.AddComponent<CapsuleCollider>(kRadius, kHeight, glm::vec3(0.0f, kHeight * 0.5f, 0.0f));
    player.AddComponent<PlayerEventHandler>();
    player.AddComponent<FirstPersonInput>();
    player.AddComponent<FirstPersonController>();
    // Footsteps are heard once the level switches them on (a second in).
    player.AddComponent<FootstepEffects>().SetEnabled(false);
    // Clicks reach the objects under the crosshair.
    player.scene().System<MouseDownDispatcher>();
    // Must stay last: Tune reaches only the components already on the object.
    Tune(player);
}

void FirstPersonRig::EquipCamera(GameObject& eyes) {
    eyes.SetTag("MainCamera");
    eyes.layer = Layers::LocalPlayer;
    // A camera placed by the level is reused; just its near plane and one layer bit of its mask
    // are changed.
    auto* camera = eyes.GetComponent<Camera>();
    if (!camera) camera = &eyes.AddComponent<Camera>();
    // Close enough that a prop at arm's length or a wall in the face is not clipped.
    camera->nearClipPlane = 0.05f;
    // The player does not see its own capsule.
    camera->cullingMask &= ~(1u << Layers::LocalPlayer);
    eyes.AddComponent<FirstPersonCamera>();
    if (!eyes.GetComponent<AudioListener>()) eyes.AddComponent<AudioListener>();
    Tune(eyes);
}

// Components the default document does not mention keep the values they have. A bad entry is
// logged as a warning and does not stop the others.
void FirstPersonRig::Tune(GameObject& object) {
    std::string error;
    for (auto* c : object.GetComponents<FpcComponent>()) {
        auto entry = DefaultTuning().find(std::string(c->typeName()));
        if (entry != DefaultTuning().end() && !ApplyTo(*c, *entry, error)) Log::Warn("controller tuning: " + error);
    }
}

bool FirstPersonRig::ApplyTuning(GameObject& player, const nlohmann::json& tuning, std::string& error) {
    if (!tuning.is_object()) {
        error = "the tuning is not an object";
        return false;
    }
    std::vector<FpcComponent*> components;
    for (auto* c : player.GetComponentsInChildren<FpcComponent>(true)) components.push_back(c);
    bool ok = true;
    for (auto* c : components) {
        auto entry = tuning.find(std::string(c->typeName()));
        // A component without an entry is passed over, and an entry that matches no component is
        // ignored without an error.
        if (entry == tuning.end()) continue;
        std::string e;
        // ApplyTo stands first in the condition so that it runs for each component, even after an
        // earlier one has failed. Only the first failure is passed on to the caller.
        if (!ApplyTo(*c, *entry, e) && ok) {
            error = e;
            ok = false;
        }
    }
    return ok;
}

// The lambda runs on the first call and its result is kept for the life of the program, so a later
// change to the file is not picked up.
const nlohmann::json& FirstPersonRig::DefaultTuning() {
    static const nlohmann::json tuning = [] {
        std::string path = Localization::AssetsDir() + "/fpc/controller.json";
        std::ifstream in(path);
        // Parsing is told not to throw and gives a discarded value for malformed text. A file that
        // cannot be opened gives a null value, so both cases end in the check below and yield an
        // empty object, on which find still works.
        nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
        if (j.is_discarded() || !j.is_object()) {
            Log::Error(path + " cannot be read; the controller keeps its built-in values");
            return nlohmann::json::object();
        }
        return j;
    }();
    return tuning;
}

}  // namespace ocels
