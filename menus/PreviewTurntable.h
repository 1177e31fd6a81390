#pragma once
// Turns a preview model slowly about the vertical axis (the character choice's figures).
#include "engine/core/Component.h"

namespace ocels {

class PreviewTurntable : public Component {
    OCELS_COMPONENT(PreviewTurntable)
public:
    float degreesPerSecond = 30.0f;

protected:
    void Update() override;
};

}  // namespace ocels
