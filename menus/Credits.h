#pragma once
// The credits text: the game's title, then who made it.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Text;

class Credits : public Component {
    OCELS_COMPONENT(Credits)
public:
    Text* label = nullptr;  // set in the scene; the component's own text when absent

    // The whole text as shown.
    static std::string FullText();

protected:
    void OnEnable() override;
};

}  // namespace ocels
