#pragma once
// The scenes of this folder built in code (the results screen "Win") and the level kinds
// it brings to life; the application calls this once at start-up.
namespace ocels {

class Scene;

class GameScenes {
public:
    GameScenes() = delete;

    // Registers the "Win" scene and this folder's level kinds.
    static void Register();
    // Builds the results screen into `scene`.
    static void BuildWin(Scene& scene);
};

}  // namespace ocels
