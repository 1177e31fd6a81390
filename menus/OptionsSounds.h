#pragma once
// The sound slider of the options: the master volume and the music's with it. It starts
// at this launch's sound level (0.3 at every launch) and stores under "musicVolume", as the
// music slider does, so the two move together across launches.
#include "engine/core/Component.h"

namespace ocels {

class Slider;

class OptionsSounds : public Component {
    OCELS_COMPONENT(OptionsSounds)
public:
    Slider* slider = nullptr;  // set in the scene, 0 to 1

    // The slider's action.
    void OnValueChanged(float value);

protected:
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace ocels
