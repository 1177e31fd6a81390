#pragma once
// The windows that open over the main menu (options, free coins, daily streak, game
// services, what's new, privacy policy, quit confirmation), the buttons that open them,
// the version text and the connection notice, with the MenuContentWindow that runs them.
namespace ocels {

class ChooseLevelManager;
class GameObject;
class MenuContentWindow;
class Scene;
class StoreManager;

class MenuWindows {
public:
    MenuWindows() = delete;

    // Object names the scenario steps and tests look up.
    static constexpr const char* kCanvas = "MenuWindowsCanvas";
    static constexpr const char* kOptions = "OptionsWindow";
    static constexpr const char* kQuitConfirmation = "QuitConfirmation";
    static constexpr const char* kQuitYes = "QuitYesButton";
    // An empty row of the options window that the desktop's own options fill.
    static constexpr const char* kDesktopOptions = "DesktopOptions";
    static constexpr const char* kQuitButton = "MenuQuitButton";

    // `menuRoot` is the menu's main canvas (the buttons go there); the windows get a canvas
    // of their own drawn over it.
    static MenuContentWindow& Build(Scene& scene, GameObject& menuRoot, StoreManager& store, ChooseLevelManager& choice,
                                    GameObject* characterWindow);
    // The options window's rows under `parent` (also used by the pause menu's options).
    static GameObject& BuildOptions(GameObject& parent);
};

}  // namespace ocels
