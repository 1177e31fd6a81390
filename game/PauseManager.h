#pragma once
// The pause of a level: the pause menu, the pause without a menu that the offer windows
// use, the pause when the window loses the focus, the quit to the menu, and the order of
// the HUD canvas in the third-person view. Pausing stops the controller, the sounds and
// game time; real-time waits (the rewarded video) go on.
#include "engine/core/ObjectRef.h"
#include "engine/fpc/PlayerEventHandler.h"
#include "rules/CustomSingleton.h"

#include <string>

namespace ocels {

class Canvas;
class DeadPoint;
class ReviveManager;
class SprintManager;
class TutorialManager;
class Vision;

class PauseManager : public CustomSingleton<PauseManager> {
    OCELS_COMPONENT(PauseManager)
public:
    // Sorting orders of the HUD canvas: in front of the windows, level, and behind them.
    static constexpr int kHudInFront = 3;
    static constexpr int kHudLevel = 0;
    static constexpr int kHudBehind = -50;

    GameObject* pauseMenu = nullptr;       // set in the scene
    bool isOpen = false;                   // the pause menu is shown
    PlayerEventHandler* playerHandler = nullptr;
    bool isPaused = false;
    std::string sceneName;
    Canvas* can = nullptr;                 // the HUD canvas (tag "ui")

    // The pause button: opens the menu, or closes it.
    void Toggle();
    void ShowMenu();
    void HideMenu();
    // Pauses without a menu (the argument is not used).
    void PauseOn(bool showBanner);
    void PauseOff();
    bool IsPaused() const { return isPaused; }
    bool IsPauseMenuOpen() const { return isOpen; }
    // The menu's quit button: leaves through the loading screen to the menu.
    void QuitToMenu();
    // Leaves straight to the menu loader.
    void QuitToMenutest();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void SetHudOrder(int order);
    void SetPauseValue(bool paused);
    void OrderThirdPersonHud();

    ComponentRef<DeadPoint> deadPoint_;
    ComponentRef<SprintManager> sprint_;
    ComponentRef<ReviveManager> revive_;
    ComponentRef<Vision> vision_;
    ComponentRef<TutorialManager> tutorial_;
};

}  // namespace ocels
