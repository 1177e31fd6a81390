#pragma once
// Shows the platform's alerts over the menu (the cloud save's results, the recorder's
// problems): a title, a message and the one button that closes it. The newest alert
// replaces one still showing.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;
class Text;
class Button;

class AlertWindow : public Component {
    OCELS_COMPONENT(AlertWindow)
public:
    // Set in the scene.
    GameObject* window = nullptr;
    Text* title = nullptr;
    Text* message = nullptr;
    Button* button = nullptr;

    void Close();

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace ocels
