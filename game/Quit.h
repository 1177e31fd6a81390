#pragma once
// Ends the program as soon as its object starts (a scene that only says goodbye).
#include "engine/core/Component.h"

namespace ocels {

class Quit : public Component {
    OCELS_COMPONENT(Quit)

protected:
    void Start() override;
};

}  // namespace ocels
