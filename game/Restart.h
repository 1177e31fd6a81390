#pragma once
// Starting the program afresh, and the menu shown once to a new player after the consent
// screen handed them over.
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace ocels {

class Restart : public Component {
    OCELS_COMPONENT(Restart)
public:
    GameObject* menu = nullptr;  // set in the scene

    // Relaunches the program with its own command line. Why not, when the relaunch
    // cannot be asked for; the caller decides what to tell the player.
    std::optional<std::string> RestartAndroid();
    std::optional<std::string> restartttt() { return RestartAndroid(); }
    // Shows `menu` the first time after the consent screen's hand-over, hides it otherwise.
    void LoadNextScene();
};

}  // namespace ocels
