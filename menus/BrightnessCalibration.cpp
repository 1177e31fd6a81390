#include "menus/BrightnessCalibration.h"

#include "engine/core/Widgets.h"
#include "rules/GlobalState.h"

#include <algorithm>

namespace ocels {

void BrightnessCalibration::Update() {
    // The renderer's rule: the option runs 0..1 around 0.5, the picture times 0.5 + it.
    const float gain = 0.5f + std::max(0.0f, GlobalState::Brightness());
    for (size_t i = 0; i < squares.size() && i < greys.size(); ++i)
        if (squares[i]) {
            const float g = std::min(1.0f, greys[i] * gain);
            squares[i]->color = {g, g, g, 1.0f};
        }
}

}  // namespace ocels
