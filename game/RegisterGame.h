#pragma once
// Everything the game registers with the engine before the first scene: its content
// (models, figures, sounds, always registered), its scenes, the
// menu's scenes, and the level kinds of every folder. The boot registers the whole game;
// a test or a benchmark that builds a level with only some of it names those parts, so
// what it leaves out is written where it is left out.
namespace ocels {

struct GamePart {
    enum : unsigned {
        Scenes = 1u << 0,    // the results scene and the game folder's kinds (bags, exits, HUD, ocels, pause)
        Menus = 1u << 1,     // the menu, loading and game-over scenes
        Settings = 1u << 2,  // "GameSettings", which prepares each game a player starts
        Player = 1u << 3,    // "Player" and "PlayerCamera"
        Effects = 1u << 4,   // the fader, falloff, blackout, X-ray boxes, thunder
        Monsters = 1u << 5,  // the roster's monsters, activation volumes, the pixel camera
        Props = 1u << 6,     // doors, furniture, the safe, the lift
        Levels = 1u << 7,    // every level file as the scene its `level` line names
        Downloads = 1u << 8, // the transit screen's downloaders of the levels that come as bundles
        Whole = (1u << 9) - 1,
    };
};

void RegisterGame(unsigned parts = GamePart::Whole);

}  // namespace ocels
