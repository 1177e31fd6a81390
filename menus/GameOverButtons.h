#pragma once
// The game-over screen ("Over"), shown after a game that ended without a win: reports the
// game, pays half the bags collected and counts the coins up, and offers to play again,
// go back to the menu or open the store.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class GameObject;

class GameOverButtons : public Component {
    OCELS_COMPONENT(GameOverButtons)
public:
    // Set in the scene.
    GameObject* panelHalloween = nullptr;
    GameObject* panelNormal = nullptr;
    int coinBalance = 0;
    int baseCoins = 0;          // coins earned by this game
    std::string interstitialId;  // not used

    // The same level again, through the transit screen.
    void PlayAgain();
    void BackToMenu();
    void GoToStore();

protected:
    void Start() override;
};

}  // namespace ocels
