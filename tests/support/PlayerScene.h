#pragma once
// A test scene with the first-person player standing on a floor of boxes, and helpers
// that drive it through Input the way the desktop and scenario scripts do.
#include "content/FirstPersonRig.h"
#include "engine/core/Input.h"
#include "engine/fpc/FirstPersonCamera.h"
#include "engine/fpc/FirstPersonController.h"
#include "engine/fpc/FirstPersonInput.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "tests/support/BoxScene.h"
#include "tests/support/EngineFixture.h"

#include <functional>

namespace ocels::test {

class PlayerSceneTest : public EngineTest {
protected:
    // Loads a floor, whatever `extra` adds, and the player with its feet at `spawn`.
    Scene& LoadPlayerScene(const std::function<void(Scene&)>& extra = {}, glm::vec3 spawn = {0, 0, 0},
                           float yaw = 0.0f) {
        Scene& s = LoadScene([&](Scene& sc) {
            AddFloor(sc);
            if (extra) extra(sc);
            FirstPersonRig::Build(sc, spawn, yaw);
        });
        player = s.FindWithTag("Player");
        controller = player->GetComponent<FirstPersonController>();
        input = player->GetComponent<FirstPersonInput>();
        handler = player->GetComponent<PlayerEventHandler>();
        cameraObject = s.FindWithTag("MainCamera");
        camera = cameraObject->GetComponent<FirstPersonCamera>();
        Frames(10);  // settle onto the floor
        return s;
    }
    // Holds the walk axes for `seconds`, then lets go.
    void Walk(glm::vec2 axes, float seconds) {
        Input::state().move = axes;
        Seconds(seconds);
        Input::state().move = glm::vec2(0.0f);
    }
    // Turns the view by exact degrees (x right, y up) in one frame.
    void Turn(float yaw, float pitch) {
        Input::state().turn = {yaw, pitch};
        Frames(1);
    }
    glm::vec3 Feet() const { return player->transform.position(); }

    GameObject* player = nullptr;
    GameObject* cameraObject = nullptr;
    FirstPersonController* controller = nullptr;
    FirstPersonInput* input = nullptr;
    FirstPersonCamera* camera = nullptr;
    PlayerEventHandler* handler = nullptr;
};

}  // namespace ocels::test
