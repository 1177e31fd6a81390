#pragma once
// A button that opens the scene named in `sceneName`.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class LoadScene : public Component {
    OCELS_COMPONENT(LoadScene)
public:
    std::string sceneName;  // set in the scene

    // Switches to `sceneName` at the end of the frame.
    void Load();
};

}  // namespace ocels
