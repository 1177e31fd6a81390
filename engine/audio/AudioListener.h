#pragma once
// Puts the audio package's ears at this object (usually the player camera) each frame.
#include "engine/core/Component.h"

namespace ocels {

class AudioListener : public Component {
    OCELS_COMPONENT(AudioListener)
private:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace ocels
