#pragma once
// The brightness option: its slider and the global value every level shader reads.
#include "engine/core/Component.h"

namespace ocels {

class Slider;

class OptionsBrightness : public Component {
    OCELS_COMPONENT(OptionsBrightness)
public:
    Slider* slider = nullptr;  // set in the scene

    // The slider's action: applies `value` at once and keeps it for later launches.
    void SetBrightness(float value);

protected:
    void Start() override;
};

}  // namespace ocels
