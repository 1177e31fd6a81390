#pragma once
// The scenes of this folder built in code: the loading screens, the menu ("Menu"), the
// game-over screen ("Over") and the story outro ("Outro"). The application calls Register
// once at start-up.
namespace ocels {

class Scene;

class MenuScenes {
public:
    MenuScenes() = delete;

    // The scene a plain start of the program opens: the menu loader.
    static constexpr const char* kFirstScene = "MenuLoader";

    // Registers "PostGameAd", "Loading", "MenuLoader", "Menu", "Over" and "Outro".
    static void Register();
    static void BuildMenu(Scene& scene);
    static void BuildOver(Scene& scene);
    static void BuildOutro(Scene& scene);
};

}  // namespace ocels
