#include "app/runner/PlayerSteps.h"

#include "app/runner/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "monsters/FloorManager.h"
#include "player/PlayerManager.h"

#include <cmath>

namespace ocels {

namespace {

using Step = const ScenarioStep&;

// Where to aim at an object: the middle of its collider when it has one, else its origin.
glm::vec3 TapPoint(const GameObject& target) {
    if (auto* c = target.GetComponent<Collider>(); c && c->live()) return c->bounds().center();
    return target.transform.position();
}

std::optional<std::string> tapObject(Step s, StepContext& c) {
    Scene* scene = c.engine.activeScene();
    GameObject* target = scene ? scene->Find(s.args[0]) : nullptr;
    if (!target) return "no active object named '" + s.args[0] + "'";
    GameObject* eyes = PlayerManager::Instance().PlayerCamera();
    if (!eyes) {
        Camera* main = Camera::main();
        eyes = main ? &main->gameObject() : nullptr;
    }
    if (!eyes) return "there is no player camera to aim";

    glm::vec3 dir = TapPoint(*target) - eyes->transform.position();
    if (glm::length(dir) < 1e-4f) return "the camera is inside '" + s.args[0] + "'";
    dir = glm::normalize(dir);
    float yaw = glm::degrees(std::atan2(dir.x, dir.z));
    float pitch = glm::degrees(-std::asin(dir.y));
    // Through the controller's camera, so that its next frame keeps the new view.
    if (auto* fpc = eyes->GetComponent<FirstPersonCamera>(); fpc && fpc->isActiveAndEnabled())
        fpc->SetAngles(yaw, pitch);
    else
        eyes->transform.LookAt(eyes->transform.position() + dir);

    Input::state().pointerCaptured = true;
    Input::state().pointerDown = true;
    c.runFrames(1);
    return std::nullopt;
}

std::optional<std::string> expectFloor(Step s, StepContext& c) {
    int n;
    if (!ParseWhole(s.args[0], 0, 2, n)) return "the floor is 0, 1 or 2";
    Scene* scene = c.engine.activeScene();
    auto* floors = scene ? scene->FindObjectOfType<FloorManager>() : nullptr;
    if (!floors) return "the scene has no floor service";
    int floor = floors->GetPlayerFloor();
    if (floor != n)
        return "expected the player on floor " + s.args[0] + " but the floor service says " + std::to_string(floor);
    return std::nullopt;
}

}  // namespace

void RegisterPlayerSteps() {
    ScenarioSteps::Register("tap-object", {"tap-object NAME", 1, 1, tapObject});
    ScenarioSteps::Register("expect-floor", {"expect-floor N", 1, 1, expectFloor});
}

}  // namespace ocels
