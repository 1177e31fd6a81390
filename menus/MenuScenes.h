#pragma once
// The scenes of this folder built in code: the loading screens, the menu ("Menu"), the
// game-over screen ("Over") and the story outro ("Outro"). The application calls Register
// once at start-up.
#include <functional>
#include <string>

namespace ocels {

class GameObject;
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

    // Something a folder above this one adds to every menu (the rewarded videos): built on
    // the menu's root after the rest; a second part of the same name replaces the first.
    using MenuPart = std::function<void(GameObject& root)>;
    static void SetMenuPart(const std::string& name, MenuPart part);
};

}  // namespace ocels
