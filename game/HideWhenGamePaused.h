#pragma once
// A HUD element that hides while the game is paused and while the view is the monster's.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class Button;
class Image;
class Text;

class HideWhenGamePaused : public Component {
    OCELS_COMPONENT(HideWhenGamePaused)
public:
    // Set in the scene; each may be absent.
    GameObject* panel = nullptr;
    std::vector<Image*> images;
    std::vector<GameObject*> all;   // shown and hidden with the images
    Text* text = nullptr;
    Button* button = nullptr;       // the button on this object, taken at creation
    bool buttonStatus = true;       // not used

    // Hides everything on PAUSE true or GHOST_VISION true, shows it again on false.
    void Hide(bool isPaused);

protected:
    void Awake() override;
    // Observes the pause and the view and takes the button: what a derived widget calls
    // once it is ready to behave as this one.
    void SetUpAsPauseHidden();
};

}  // namespace ocels
