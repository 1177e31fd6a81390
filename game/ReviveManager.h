#pragma once
// What follows the player's death: three seconds later the revive window offers a
// rewarded video (straight to the menu when there is no network); a watched video
// revives, giving up ends the game without results or coins. It also holds the window
// that offers more ocels for a video when the stock is empty.
#include "rules/CustomSingleton.h"

namespace ocels {

class ReviveManager : public CustomSingleton<ReviveManager> {
    OCELS_COMPONENT(ReviveManager)
public:
    static constexpr float kReviveMenuDelay = 3.0f;

    GameObject* joy = nullptr;              // "Touch Joystick", found at start
    GameObject* canvas = nullptr;           // set in the scene: the revive window
    bool isThisTheFirstRevive = true;
    int NumberAd = 0;                       // not used
    bool isOpen = false;                    // the revive window is shown
    GameObject* moreOcelsCanvas = nullptr;  // set in the scene: the more-ocels window
    bool isOpen2 = false;                   // that window is shown
    GameObject* noInternetNotice = nullptr; // set in the scene: "you need a connection", with its close button

    // Three seconds after DEATH: the revive window, or the end of the game offline.
    void ShowReviveMenu();
    // The game ends by death: back to the menu.
    void Continue();
    // The revive window's give-up button.
    void Cancel();
    // A revive video was watched to the end.
    void ShowAd();
    void RevivePlayer();
    // Offers more ocels for a video (the view button with no ocel left).
    void OpenWindow();
    // Closes the more-ocels window (its close button) and unpauses.
    void Close1();
    // A more-ocels video was watched to the end.
    void ShowAd1();
    // The notice's close button: the game the offer paused goes on.
    void CloseNoInternetNotice();
    bool IsReviveMenuOpened() const { return isOpen; }

protected:
    void Start() override;

private:
    Task AfterDeath();
};

}  // namespace ocels
