#pragma once
// The scenes of this folder built in code: the loading screens, the menu ("Menu") and the
// game-over screen ("Over"). The application calls Register once at start-up.
namespace ocels {

class Scene;

class MenuScenes {
public:
    MenuScenes() = delete;

    // The scene a plain start of the program opens: the menu loader.
    static constexpr const char* kFirstScene = "MenuLoader";

    // Registers "PostGameAd", "Loading", "MenuLoader", "Menu" and "Over".
    static void Register();
    static void BuildMenu(Scene& scene);
    static void BuildOver(Scene& scene);
};

}  // namespace ocels
