#pragma once
// The game-services part of the menu: the buttons that need a connection, the notice shown
// while there is none, and the opt-in and opt-out buttons.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class Button;
class GameObject;
class Text;

class SocialGUI : public Component {
    OCELS_COMPONENT(SocialGUI)
public:
    // Set in the scene.
    std::vector<Button*> socialButtons;
    Text* errorLabel = nullptr;
    GameObject* optInButton = nullptr;
    GameObject* optOutButton = nullptr;
    bool isOptIn = true;

    // Connected (true) or not: the buttons, the notice and the opt buttons follow.
    void UpdateGUI(bool flag);
    // The opt buttons.
    void OptIn(bool status);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowOptButtons();
    bool enabledOnce_ = false;
};

}  // namespace ocels
