#pragma once
// A surface whose picture drifts (water, static, mist): the material's main texture is
// offset by the time times the scroll speeds.
#include "engine/core/Component.h"

namespace ocels {

class ScrollTexture : public Component {
    OCELS_COMPONENT(ScrollTexture)
public:
    float m_XValue = 0.0f, m_YValue = 0.0f;  // set in the scene: texture repeats a second

protected:
    void Update() override;
};

}  // namespace ocels
