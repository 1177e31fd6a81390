#pragma once
// A quit button.
#include "engine/core/Component.h"

namespace ocels {

class LoadQuitScene : public Component {
    OCELS_COMPONENT(LoadQuitScene)
public:
    // Ends the program.
    void Quit();
};

}  // namespace ocels
