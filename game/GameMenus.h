#pragma once
// What this folder adds to the menu folder's scenes: the menu's coin video, its quit
// button and the first-run welcome, the game-over screen's quit button, and the "Quit"
// scene that ends the program. Registered once at start-up.
namespace ocels {

class Scene;

class GameMenus {
public:
    GameMenus() = delete;

    // Object names the scenario steps and tests look up.
    static constexpr const char* kCoinVideoButton = "CoinVideoButton";
    static constexpr const char* kCoinsAdded = "CoinsAdded";
    static constexpr const char* kQuitScene = "Quit";

    static void Register();
    static void ExtendMenu(Scene& scene);
    static void ExtendOver(Scene& scene);
    static void BuildQuit(Scene& scene);
};

}  // namespace ocels
