#pragma once
// The brightness option's test picture: three squares of near-black greys on black, made
// as bright as the level's picture would make them at the current brightness. The player
// raises the brightness until the middle square just shows and the faintest does not.
#include "engine/core/Component.h"

#include <vector>

namespace ocels {

class Image;

class BrightnessCalibration : public Component {
    OCELS_COMPONENT(BrightnessCalibration)
public:
    // The squares and their greys before the brightness, faintest first.
    std::vector<Image*> squares;
    std::vector<float> greys{0.03f, 0.06f, 0.12f};

protected:
    void Update() override;
};

}  // namespace ocels
