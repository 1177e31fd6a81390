#pragma once
// The objective line of a level's HUD: shows each OBJECTIVE message ("Bags 3/12",
// "Find the exit and escape!").
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class Text;

class InGameObjectives : public Component {
    OCELS_COMPONENT(InGameObjectives)
public:
    Text* label = nullptr;  // the text widget on the same object

    // Replaces the line (observer of OBJECTIVE).
    void UpdateLabel(const std::string& text);

protected:
    void Awake() override;
};

}  // namespace ocels
