#pragma once
// A small haunted hall to look at the renderer with: a wallpapered room with a wooden
// floor, a tiled corridor with stone walls, lamps, furniture, pickups (one outlined),
// a monster pacing the corridor and the dog in the room, the player's camera at the
// door, the level look (falloff, desaturation, brightness) as a level sets it. Used by the
// desktop tests and the frame-rate benchmark; `--scene Showcase` shows it in the game.
#include <string>

namespace ocels {

class Scene;

class ShowcaseScene {
public:
    static constexpr const char* kName = "Showcase";
    // Builds the hall into `scene`.
    static void Build(Scene& scene);
    // Registers it with the engine under kName.
    static void Register();
};

}  // namespace ocels
