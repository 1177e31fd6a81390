#pragma once
// One widget of the desktop options bound to its option (DesktopSettings): a toggle to a
// flag, a slider to a number (with a label showing it), or a button that steps through a
// list of choices. When enabled it shows the option's value; a change sets the option,
// which applies it at once and writes it to the store and the file.
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace ocels {

class Button;
class Slider;
class Text;
class Toggle;

class DesktopOptionControl : public Component {
    OCELS_COMPONENT(DesktopOptionControl)
public:
    std::string option;                 // the DesktopSettings name
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    Text* valueLabel = nullptr;         // beside the slider
    Button* button = nullptr;           // steps through `choices`
    std::vector<std::string> choices;   // the values a button offers, in order
    std::vector<std::string> choiceLabels;  // what the button shows for each (empty: the value)

    // Wires the widget's callbacks to the option.
    void Bind();
    // Shows the option's current value.
    void Show();
    // The button's next choice.
    void Step();

protected:
    void OnEnable() override;
};

}  // namespace ocels
