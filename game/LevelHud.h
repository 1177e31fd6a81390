#pragma once
// The HUD canvas of a level scene: the objective line, the Endless bag counter and the
// short feedback line, with the touch controls (joystick, look pad) on a canvas of their
// own beneath it. Other parts of the HUD hang their widgets under the same canvas
// (find it by its name, kName).
namespace ocels {

class GameObject;

class LevelHud {
public:
    LevelHud() = delete;

    static constexpr const char* kName = "HUD";
    static constexpr const char* kTouchControls = "Touch Controls";

    // Makes `root` the HUD canvas and builds its widgets under it.
    static void Build(GameObject& root);
    // The joystick in its touch region and the look pad, on a canvas of their own under `root`.
    static void BuildTouchControls(GameObject& root);
};

}  // namespace ocels
