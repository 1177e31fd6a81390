#pragma once
// The music slider of the options: the music playlist's volume, kept under "musicVolume".
#include "engine/core/Component.h"

namespace ocels {

class Slider;

class OptionsMusic : public Component {
    OCELS_COMPONENT(OptionsMusic)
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
