#pragma once
// The scenes of this folder built in code: the loading screens, the menu ("Menu"), the
// game-over screen ("Over") and the story outro ("Outro"). The application calls Register
// once at start-up.
#include <functional>
#include <string>

namespace ocels {

class Scene;

class MenuScenes {
public:
    MenuScenes() = delete;

    // The menu loader: the way to the menu from anywhere (the program itself starts on the
    // consent scene, which forwards a returning player here).
    static constexpr const char* kFirstScene = "MenuLoader";

    // Registers "Consent", "PostGameAd", "Loading", "MenuLoader", "Menu", "Over", "Chat" and "Outro".
    static void Register();
    // What a higher folder adds to one of these scenes once its own build is done (the
    // rewarded videos, the quit buttons), under a name of its own: extending again under
    // the same name replaces that addition. Additions run in the order first given.
    static void Extend(const std::string& sceneName, const std::string& name, std::function<void(Scene&)> more);
    // Runs the additions for `sceneName` (each builder here calls it last).
    static void RunExtensions(const std::string& sceneName, Scene& scene);

    static void BuildMenu(Scene& scene);
    static void BuildOver(Scene& scene);
    static void BuildOutro(Scene& scene);
    static void BuildChat(Scene& scene);
};

}  // namespace ocels
