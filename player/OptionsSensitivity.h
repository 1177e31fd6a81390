#pragma once
// The look-sensitivity slider of the options. In a level it turns the player's look at
// once; in the menu, where there is no player, it only keeps the value for the next level.
#include "engine/core/Component.h"

#include <string>

namespace ocels {

class FirstPersonInput;
class Slider;
class Text;

class OptionsSensitivity : public Component {
    OCELS_COMPONENT(OptionsSensitivity)
public:
    // Set in the scene.
    Slider* slider = nullptr;
    Text* sensitivityLabel = nullptr;
    // The player's input component, looked up on first use.
    FirstPersonInput* playerInput = nullptr;

    // The slider's action.
    void SetSensitivity(float value);
    // The value as the label shows it: one decimal ("5.0").
    static std::string LabelText(float value);

protected:
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace ocels
