#pragma once
// The version text of the menu: the program's version string.
#include "engine/core/Component.h"

namespace ocels {

class Text;

class ApplicationVersioon : public Component {
    OCELS_COMPONENT(ApplicationVersioon)
public:
    Text* label = nullptr;  // set in the scene; the component's own text when absent

protected:
    void OnEnable() override;
};

}  // namespace ocels
