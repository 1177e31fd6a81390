#pragma once
// The menu's Play button: opens and closes the level-choice window.
#include "engine/core/Component.h"

namespace ocels {

class GameObject;

class PlayButton : public Component {
    OCELS_COMPONENT(PlayButton)
public:
    GameObject* chooseLevelPanel = nullptr;  // set in the scene

    // Shows the level-choice window.
    void ChooseLevel();
    // Hides it.
    void Cancel();
};

}  // namespace ocels
