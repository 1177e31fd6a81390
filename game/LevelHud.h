#pragma once
// The HUD canvas of a level scene: the objective line, the Endless bag counter and the
// short feedback line. Other parts of the HUD hang their widgets under the same canvas
// (find it by its name, kName).
namespace ocels {

class GameObject;

class LevelHud {
public:
    LevelHud() = delete;

    static constexpr const char* kName = "HUD";

    // Makes `root` the HUD canvas and builds its widgets under it.
    static void Build(GameObject& root);
};

}  // namespace ocels
